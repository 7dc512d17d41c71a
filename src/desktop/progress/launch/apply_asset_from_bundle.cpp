/*
 * Fetches one asset through LoadAssetBundle when its object starts, and sets it on a component of
 * the same object. OnStart turns the two indices into names and picks the sound or the picture
 * path; both first look for a component to receive the asset and then call Fetch, which checks the
 * asset's kind. Any failure on the way leaves the component as it was.
 */
#include "desktop/progress/launch/apply_asset_from_bundle.h"

#include "desktop/progress/launch/load_asset_bundle.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

/// The kind that was asked for, or none; a picture that comes as a sound, or the like, is logged.
template <class T>
std::shared_ptr<T> Fetch(const std::string& bundle, const std::string& asset) {
  const Ref<LoadAssetBundle> loader = LoadAssetBundle::Instance();
  if (!loader) {
    LogError("There is no LoadAssetBundle to ask for \"{}\" of the bundle \"{}\"", asset, bundle);
    return nullptr;
  }
  const Bundle::Asset found = loader->GetObjectFromBundle(bundle, asset);
  // The asset is a variant: get_if gives null when it holds another kind. An empty one means that
  // nothing was found, and passes here without a line in the log.
  if (const auto* wanted = std::get_if<std::shared_ptr<T>>(&found)) return *wanted;
  if (!std::holds_alternative<std::monostate>(found))
    LogError("\"{}\" of the bundle \"{}\" is of another kind than was asked for", asset, bundle);
  return nullptr;
}

}  // namespace

DESCRIBE_ENUM(ApplyAssetFromBundle::AssetType, Texture2D, AudioClip);
DESCRIBE(ApplyAssetFromBundle, Component, FIELDS(bundleNameId, assetNameId, bundleNames, assetNames, assetType));

void ApplyAssetFromBundle::OnStart() {
  // The indices count from 0, so the defaults choose "bundle 1" and "asset1"; at() throws when an
  // index lies outside its list.
  const std::string& bundle = bundleNames.at(bundleNameId);
  const std::string& asset = assetNames.at(assetNameId);
  switch (assetType) {
    case AssetType::AudioClip:
      return ApplySound(bundle, asset);
    case AssetType::Texture2D:
      return ApplyPicture(bundle, asset);
  }
}

void ApplyAssetFromBundle::ApplySound(const std::string& bundle, const std::string& asset) const {
  const Ref<AudioSource> source = Get<AudioSource>();
  // Tested before the fetch, so no bundle is opened for a sound that has nowhere to go.
  if (!source) return LogError("AudioSource is missing!");
  if (const auto clip = Fetch<AudioClip>(bundle, asset)) source->SetClip(clip);
}

void ApplyAssetFromBundle::ApplyPicture(const std::string& bundle, const std::string& asset) const {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  const Ref<Image> image = Get<Image>();
  if (!renderer && !image) return LogError("Sprite renderer and image scripts are missing!");
  const auto texture = Fetch<Texture>(bundle, asset);
  if (!texture) return;
  // A sprite of the whole texture, about its middle.
  auto sprite = std::make_shared<Sprite>(texture);
  sprite->SetAddress(texture->Name());
  // An object with both components gets the picture on its renderer only; the image is left alone.
  if (renderer) {
    renderer->SetSprite(sprite);
  } else {
    image->SetSprite(sprite);
  }
}

}  // namespace game
