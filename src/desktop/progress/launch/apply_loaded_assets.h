#pragma once

#include "desktop/progress/launch/load_asset_bundle.h"

namespace game {

/// A choice of a bundle's asset for a sound's source or a picture's renderer, as a scene writes it down. It does
/// nothing of its own.
class ApplyLoadedAssets : public Component {
 public:
  enum class ObjectType { AudioSource, SpriteRenderer };

  struct BundlePair {
    AssetFromBundle asset;
    Ref<Object> audioSource;
  };

  ObjectType objectType = ObjectType::AudioSource;
  BundlePair pair;
};

}  // namespace game
