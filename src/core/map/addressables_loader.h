#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace game {

/// Loads a picture for good onto a renderer, an image or both; either may be none.
class AddressablesLoader : public Component, public Single<AddressablesLoader> {
 public:
  void LoadSprite(const AssetAddress<Sprite>& reference, Ref<SpriteRenderer> renderer, Ref<Image> image) const;
  void LoadAtlasedSprite(const std::string& atlasReference, const std::string& spriteName, Ref<SpriteRenderer> renderer,
                         Ref<Image> image) const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyComponent); }
};

}  // namespace game
