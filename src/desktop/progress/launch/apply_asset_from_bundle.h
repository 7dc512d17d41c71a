#pragma once

#include "core/game.h"

namespace game {

/// Puts a picture or a sound from a bundle on its own object when the scene starts it: the picture on the sprite
/// renderer, or else the image; the sound on the audio source, ready to be played.
class ApplyAssetFromBundle : public Component {
 public:
  enum class AssetType { Texture2D, AudioClip };

  int bundleNameId = 0;
  int assetNameId = 0;
  std::vector<std::string> bundleNames{"bundle 1", "bundle 2"};
  std::vector<std::string> assetNames{"asset1", "asset2"};
  AssetType assetType = AssetType::Texture2D;

 private:
  void OnStart() override;

  void ApplySound(const std::string& bundle, const std::string& asset) const;
  void ApplyPicture(const std::string& bundle, const std::string& asset) const;
};

}  // namespace game
