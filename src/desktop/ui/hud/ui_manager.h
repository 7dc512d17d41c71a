#pragma once

#include "core/edition/desktop_front_end.h"
#include "engine/scene/scenes.h"

namespace game {

class MapControl;

/// The desktop in-game interface: its buttons, the two inventory bars, the description bar and the fade.
class UIManager : public Component, public DesktopHud, public Single<UIManager> {
 public:
  Ref<Object> InventoryPicture;
  Ref<Object> InventoryPictureHO;
  Ref<Object> InventoryPictureLeft;
  Ref<Object> InventoryPictureRight;
  // Inventory, InventoryHO and PairsButton come with DesktopHud.
  Ref<Object> SettingsButton;
  Ref<Object> HintButton;
  Ref<Object> HintFluid;
  Ref<Object> SkipButton;
  Ref<Object> MapButton;
  Ref<Object> DiaryButton;
  Ref<Object> CollectiblesButton;
  Ref<Object> StrategyButton;
  Ref<Object> InventoryArrowLeft;
  Ref<Object> InventoryArrowRight;
  /// The description bar; child 0 holds its label.
  Ref<Object> blackBar;
  Ref<Image> fadeImage;
  float fadeOutDuration = 0.2f;
  float fadeWait = 0.2f;
  float fadeInDuration = 0.2f;

  static inline PerRun<Ref<MapControl>> Map;
  /// Of the latest scene load.
  LoadMode loadingMode = LoadMode::Single;

  /// Shows the layout that the active scene's name asks for, or hides it all.
  void SetUI(bool visible);
  void DestroyInventoryItems();
  void DestroyInventoryHOItems();
  /// To black; with `FadeIn`, back again after a while.
  void FadeOut(bool FadeIn);
  void FadeIn();
  float GetFadeOutTime() const { return fadeOutDuration; }
  float GetFadeInTime() const { return fadeInDuration; }
  void ActivateInventoryImages() override;

 private:
  enum class Layout { None, HiddenObjects, Normal };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneLoaded(const std::string& scene, LoadMode mode);

  void SwitchUI(bool visible);
  void SetHintButton(bool enabled) const;
  void ShowInventory(Layout layout);
  Routine FadeTo(float alpha, float seconds) const;
  Routine FadeOutAndIn();
};

}  // namespace game
