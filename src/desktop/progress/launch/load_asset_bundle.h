#pragma once

#include "core/game.h"
#include "engine/content/bundle.h"

namespace game {

/// A choice of one asset among the names of some bundles.
struct AssetFromBundle {
  /// What the scene calls the choice; nothing reads it.
  std::string assetName;
  /// Nothing reads it either.
  int currentNameId = -1;
  int bundleNameId = 0;
  int assetNameId = 0;
  std::vector<std::string> bundleNames;
  std::vector<std::string> assetNames;

  /// None when it is missing, and also, with a line in the log, when it is a picture or a sound.
  Ref<Object> GetSceneObject() const;
};

/// Opens bundles the first time they are asked for, keeps them until it goes, and when it wakes puts copies of some
/// of their objects into the scene.
class LoadAssetBundle : public Component, public Single<LoadAssetBundle> {
 public:
  std::vector<std::string> bundleNames;
  std::vector<AssetFromBundle> objectsToInstantiate;

  /// Opens the bundle if need be. Nothing for an empty name, or when the bundle or the asset is missing.
  Bundle::Asset GetObjectFromBundle(const std::string& bundleName, const std::string& assetName) const;
  /// Opens every bundle of `bundleNames` that is not open yet.
  void LoadBundles() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
