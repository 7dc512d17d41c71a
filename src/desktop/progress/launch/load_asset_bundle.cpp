/*
 * Opens bundles on demand and hands out their assets. GetObjectFromBundle is the common way in,
 * also for AssetFromBundle, which reaches it through the single LoadAssetBundle; that one must
 * therefore exist before a choice is resolved.
 */
#include "desktop/progress/launch/load_asset_bundle.h"

namespace game {
namespace {

// Looks among the open bundles first, so a bundle is loaded only when it is not found there. The
// result may be null.
std::shared_ptr<Bundle> Opened(const std::string& bundleName) {
  const std::shared_ptr<Bundle> bundle = Bundle::Find(bundleName);
  return bundle ? bundle : Bundle::Load(bundleName);
}

}  // namespace

DESCRIBE_RECORD(AssetFromBundle, FIELDS(assetName, currentNameId, bundleNameId, assetNameId, bundleNames, assetNames));
DESCRIBE(LoadAssetBundle, Component, FIELDS(bundleNames, objectsToInstantiate), ACTIONS(LoadBundles));

Ref<Object> AssetFromBundle::GetSceneObject() const {
  const std::string& bundleName = bundleNames.at(bundleNameId);
  const std::string& assetName = assetNames.at(assetNameId);
  const Bundle::Asset asset = LoadAssetBundle::Instance()->GetObjectFromBundle(bundleName, assetName);
  if (const auto* object = std::get_if<Ref<Object>>(&asset)) return *object;
  if (!std::holds_alternative<std::monostate>(asset))
    LogError("Invalid cast.\n\"{}\" of the bundle \"{}\" is no object", assetName, bundleName);
  return nullptr;
}

void LoadAssetBundle::OnCreate() {
  // The claim has to come before the loop, because GetSceneObject goes through Instance().
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  for (const AssetFromBundle& wanted : objectsToInstantiate) {
    if (const Ref<Object> object = wanted.GetSceneObject()) Instantiate(object);
  }
}

void LoadAssetBundle::OnDestroy() {
  // A refused second copy is destroyed as well; without this test it would unload the bundles that
  // the first one still serves.
  if (Instance().Get() == this) Bundle::UnloadAll();
}

Bundle::Asset LoadAssetBundle::GetObjectFromBundle(const std::string& bundleName, const std::string& assetName) const {
  const std::shared_ptr<Bundle> bundle = bundleName.empty() ? nullptr : Opened(bundleName);
  if (!bundle || assetName.empty()) return {};
  return bundle->LoadAsset(assetName);
}

void LoadAssetBundle::LoadBundles() const {
  for (const std::string& bundleName : bundleNames) Opened(bundleName);
}

}  // namespace game
