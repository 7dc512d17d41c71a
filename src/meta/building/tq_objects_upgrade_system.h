#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/delayed_events.h"

namespace game {

class TqSound;

/// The minigame in which the player renovates a place: each object is switched between variants until all are right.
class TqObjectsUpgradeSystem : public Component, public Single<TqObjectsUpgradeSystem> {
 public:
  struct UpgradeObject {
    /// The choice also goes to the map's slot `upgradeId`.
    bool updateMapBuilding = false;
    int upgradeId = 0;
    /// Pulses while the object is selected.
    Ref<Object> scaleParent;
    std::vector<Ref<Object>> variantObjects;
    /// For the panel's buttons.
    std::vector<std::shared_ptr<Sprite>> slotsSprites;

    MaskInteraction glowMaskInteraction = MaskInteraction::None;
    /// Glows, at that sorting order, in place of the variant's own picture.
    std::shared_ptr<Sprite> customHighlightedGraphic;
    int customHighlightLayer = 0;
    /// Selects the object in place of its variants.
    Ref<Object> customSelectButton;

    int correctChoiceIndex = 0;
    /// What stands there before any variant.
    bool hasStartingGraphic = false;
    Ref<Object> startingGraphicGo;
    std::vector<DelayedEvents> firstConfirmEvents, confirmEvents, wrongChoiceEvents, correctChoiceEvents;

    Ref<Object> activeVariant;
    /// A variant has been confirmed for it.
    bool changed = false;

    /// -1 while it shows none of its variants.
    int Choice() const { return activeVariant ? IndexOf(variantObjects, activeVariant) : -1; }
    bool IsCorrect() const { return Choice() >= 0 && Choice() == correctChoiceIndex; }
    /// The objects by which the player selects it.
    std::vector<Ref<Object>> Handles() const;
    void Show(Ref<Object> variant);
  };

  Ref<Object> upgradesPanel;
  /// The picture and the frame of each of the panel's buttons.
  std::vector<Ref<Image>> slotsImages, slotsButtonsSelectionImages;
  /// Shown with the panel.
  Ref<Object> sceneBlocker;

  /// Any variant will do: the game is won once each object has been confirmed.
  bool allIsCorrect = false;
  bool allowChangeAfterFinish = false;
  /// `confirmEvents` run only once every object has been confirmed.
  bool waitForAllConfirms = false;
  std::vector<UpgradeObject> upgradeObjects;
  bool runInParallel = true;
  std::vector<DelayedEvents> finishEvents;

  Material additiveMaterial = Material::Additive;
  bool glowSelected = true, scaleSelected = true;
  float glowTime = 1, scaleTime = 1;
  float scaleValue = 1.2f;
  std::shared_ptr<AudioClip> slotClickSound, scaleParentClickSound;

  void SelectObject(int index);
  /// Shows that variant of the selected object.
  void ChangeObject(int slot);
  void ConfirmChanges();
  void DeclineChanges();
  void CloseUpgradePanel();

  /// Into the profile in memory.
  void SaveBuildingChoices() const;
  void DisableAllColliders() const { SetCollidersEnabled(false); }
  /// After the win, only if changes are still allowed.
  void EnableAllColliders() const;

  int GetCorrectCount() const {
    return static_cast<int>(std::ranges::count_if(upgradeObjects, &UpgradeObject::IsCorrect));
  }
  bool IsUpgradeCorrect(int index) const {
    return HasIndex(upgradeObjects, index) && upgradeObjects[index].IsCorrect();
  }

 private:
  void OnCreate() override;

  UpgradeObject& Selected() { return upgradeObjects.at(selectedObject); }
  void OpenUpgradePanel(int index);
  void Frame(int slot) const;
  void SetCollidersEnabled(bool on) const;
  void InvokeEvents(const std::vector<DelayedEvents>& events) { RunEventsOn(*this, events, runInParallel); }
  void CheckWin();

  void PlaceGlow();
  void StopPulses();
  Routine PulseGlow();
  Routine PulseScale(Ref<Object> scaled);

  Ref<TqSound> sound;
  Ref<SpriteRenderer> glow;
  RoutineHandle glowPulse, scalePulse;
  Vec3 scaleParentScale{1};
  /// The object last selected, and the variant picked since the panel opened: -1 for none.
  int selectedObject = -1, selectedSlot = -1;
  Ref<Object> previousActiveObject;
  bool won = false;
};

}  // namespace game
