/*
 * Loads a sprite, by its own address or by name out of an atlas, and shows it on whichever targets
 * are set. The targets travel inside the load's callback and are tested there, when the picture
 * arrives, not when the load is asked for.
 */
#include "core/map/addressables_loader.h"

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

void Show(const std::shared_ptr<Sprite>& sprite, const Ref<SpriteRenderer>& renderer, const Ref<Image>& image) {
  if (renderer) renderer->sprite = sprite;
  if (image) image->sprite = sprite;
}

}  // namespace

DESCRIBE(AddressablesLoader, Component);

void AddressablesLoader::LoadSprite(const AssetAddress<Sprite>& reference, Ref<SpriteRenderer> renderer,
                                    Ref<Image> image) const {
  if (!reference.IsSet()) return LogError("Sprite address invalid!");
  LoadAsset<Sprite>(reference.address, this, [=](const std::shared_ptr<Sprite>& sprite) {
    // A failed load leaves the targets with the pictures they have.
    if (sprite) Show(sprite, renderer, image);
  });
}

void AddressablesLoader::LoadAtlasedSprite(const std::string& atlasReference, const std::string& spriteName,
                                           Ref<SpriteRenderer> renderer, Ref<Image> image) const {
  // Tested before the load, so that a missing sprite name does not fetch an atlas for nothing.
  if (atlasReference.empty() || spriteName.empty())
    return LogError("Atlased sprite parameters invalid! {}", spriteName);
  LoadAsset<Atlas>(atlasReference, this, [=](const std::shared_ptr<Atlas>& atlas) {
    if (!atlas) return LogError("neuspesno {}", spriteName);
    Show(atlas->Find(spriteName), renderer, image);
  });
}

}  // namespace game
