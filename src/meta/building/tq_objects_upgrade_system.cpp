/*
 * Runs the renovation panel: a tap on an object's handle opens it, slot buttons switch the
 * variant, and confirming or declining closes it and checks for the win. Opening and switching
 * first wait for a zoomed camera to zoom out. selectedObject, selectedSlot and
 * previousActiveObject carry the state between these steps; selectedObject keeps its value after
 * closing, while selectedSlot goes back to -1. One glow sprite is shared by the objects and moved
 * to the selected one. SaveBuildingChoices copies the shown variants to the map's slots,
 * separately from the win.
 */
#include "meta/building/tq_objects_upgrade_system.h"

#include "core/camera/camera_controller.h"
#include "engine/input/event_trigger.h"
#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "meta/building/build_system.h"
#include "meta/days/days_controller.h"
#include "minigames/framework/minigame.h"
#include "story/audio/tq_sound.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

constexpr float kZoomOutTime = 0.5f;

Routine ZoomOutCamera(std::function<void()> action) {
  if (const auto camera = CameraController::Instance(); camera && camera->IsZoomed()) {
    camera->ZoomOut(kZoomOutTime, true);
    co_await Seconds(kZoomOutTime);
  }
  action();
}

void ShowInventory(bool shown) {
  const Ref<Minigame> minigame = Minigame::CurrentMinigame();
  if (minigame && minigame->showInventory) UIManagerMobile::ToggleInventory(shown);
}

// No controller or no matching task also counts as a first play; a task that is already done does
// not.
bool IsFirstPlay() {
  const auto days = DaysController::Instance();
  const TaskData* task = days ? days->ValidateTask(days->playingTaskID, days->playingDayID) : nullptr;
  return !task || task->taskState == LevelsController::TaskState::unlocked;
}

/// Rises from 0 to 1 in `seconds`, and falls again.
float Pulse(float elapsed, float seconds) { return seconds > 0 ? PingPong(elapsed, seconds) / seconds : 1; }

}  // namespace

DESCRIBE_RECORD(TqObjectsUpgradeSystem::UpgradeObject,
                FIELDS(updateMapBuilding, upgradeId, scaleParent, variantObjects, slotsSprites, glowMaskInteraction,
                       customHighlightedGraphic, customHighlightLayer, customSelectButton, correctChoiceIndex,
                       hasStartingGraphic, startingGraphicGo, firstConfirmEvents, confirmEvents, wrongChoiceEvents,
                       correctChoiceEvents));
DESCRIBE(TqObjectsUpgradeSystem, Component,
         FIELDS(upgradesPanel, slotsImages, slotsButtonsSelectionImages, sceneBlocker, allIsCorrect,
                allowChangeAfterFinish, waitForAllConfirms, upgradeObjects, runInParallel, finishEvents,
                additiveMaterial, glowSelected, scaleSelected, glowTime, scaleTime, scaleValue, slotClickSound,
                scaleParentClickSound),
         ACTIONS(SelectObject, ChangeObject, ConfirmChanges, DeclineChanges, CloseUpgradePanel, SaveBuildingChoices,
                 DisableAllColliders, EnableAllColliders));

std::vector<Ref<Object>> TqObjectsUpgradeSystem::UpgradeObject::Handles() const {
  std::vector<Ref<Object>> handles = customSelectButton ? std::vector{customSelectButton} : variantObjects;
  if (hasStartingGraphic) handles.push_back(startingGraphicGo);
  return handles;
}

void TqObjectsUpgradeSystem::UpgradeObject::Show(Ref<Object> variant) {
  // The old variant goes off before the new one comes on, so showing the same one again leaves it
  // active.
  SetActiveIfSet(std::exchange(activeVariant, variant), false);
  SetActiveIfSet(activeVariant, true);
}

void TqObjectsUpgradeSystem::OnCreate() {
  // A second copy stays in the scene but gets no handles, glow or sound.
  if (!ClaimInstance(SecondCopy::Stay)) return;
  for (int index = 0; index < Count(upgradeObjects); ++index) {
    UpgradeObject& object = upgradeObjects[index];
    for (const Ref<Object>& handle : object.Handles()) {
      AddPointerEntry(handle, PointerEvent::Down, this, [this, index] { SelectObject(index); });
    }
    const auto shown =
        std::ranges::find_if(object.variantObjects, [](const Ref<Object>& variant) { return variant->IsActive(); });
    if (shown != object.variantObjects.end()) object.activeVariant = *shown;
    // The starting graphic takes precedence over a variant found active above.
    if (object.hasStartingGraphic) object.activeVariant = object.startingGraphicGo;
  }
  Frame(-1);
  glow = Object::Create("Glow_Object", &Owner())->Add<SpriteRenderer>();
  glow->material = additiveMaterial;
  glow->SetAlpha(0);
  glow->Owner().SetActive(false);
  sound = Owner().Add<TqSound>();
}

// The panel

void TqObjectsUpgradeSystem::SelectObject(int index) {
  StartRoutine(ZoomOutCamera([this, index] { OpenUpgradePanel(index); }));
}

void TqObjectsUpgradeSystem::OpenUpgradePanel(int index) {
  // A second object can be tapped while the camera is still zooming out for the first.
  StopPulses();
  ShowInventory(false);
  sound->PlayAudio(scaleParentClickSound);
  DisableAllColliders();
  SetActiveIfSet(sceneBlocker, true);

  // Set after StopPulses, which gives the formerly selected object its scale back through the old
  // index.
  selectedObject = index;
  const UpgradeObject& object = Selected();
  for (int slot = 0; slot < Count(object.slotsSprites); ++slot)
    slotsImages.at(slot)->sprite = object.slotsSprites[slot];
  PlaceGlow();
  glow->SetAlpha(0);
  glow->Owner().SetActive(true);
  if (glowSelected) glowPulse = StartRoutine(PulseGlow());
  if (scaleSelected && object.scaleParent) scalePulse = StartRoutine(PulseScale(object.scaleParent));

  previousActiveObject = object.activeVariant;
  Frame(object.Choice());
  upgradesPanel->SetActive(true);
}

void TqObjectsUpgradeSystem::Frame(int slot) const {
  for (int i = 0; i < Count(slotsButtonsSelectionImages); ++i) slotsButtonsSelectionImages[i]->SetEnabled(i == slot);
}

void TqObjectsUpgradeSystem::ChangeObject(int slot) {
  sound->PlayAudio(slotClickSound);
  StartRoutine(ZoomOutCamera([this, slot] {
    if (selectedObject < 0) return;
    // at() throws for a slot with no variant, before the frame or selectedSlot has changed.
    Selected().Show(Selected().variantObjects.at(slot));
    Frame(slot);
    PlaceGlow();
    selectedSlot = slot;
  }));
}

void TqObjectsUpgradeSystem::ConfirmChanges() {
  if (selectedObject < 0) return;
  UpgradeObject& object = Selected();
  // The exchange runs only when selectedSlot holds a pick, so confirming without one does not mark
  // the object, and its first events run once.
  if (selectedSlot >= 0 && !std::exchange(object.changed, true)) InvokeEvents(object.firstConfirmEvents);
  // This object's mark is already set here. With three objects and waitForAllConfirms, confirming
  // picks for the first two runs no confirmEvents, and the third runs those of its own object.
  if (!waitForAllConfirms || std::ranges::all_of(upgradeObjects, &UpgradeObject::changed))
    InvokeEvents(object.confirmEvents);
  InvokeEvents(allIsCorrect || object.IsCorrect() ? object.correctChoiceEvents : object.wrongChoiceEvents);
  CloseUpgradePanel();
}

void TqObjectsUpgradeSystem::DeclineChanges() {
  if (selectedObject >= 0) Selected().Show(previousActiveObject);
  CloseUpgradePanel();
}

void TqObjectsUpgradeSystem::CloseUpgradePanel() {
  Frame(-1);
  ShowInventory(true);
  // Comes before CheckWin, which turns the colliders off again when the win allows no more
  // changes.
  EnableAllColliders();
  SetActiveIfSet(sceneBlocker, false);
  upgradesPanel->SetActive(false);
  glow->Owner().SetActive(false);
  StopPulses();
  selectedSlot = -1;
  CheckWin();
}

void TqObjectsUpgradeSystem::SetCollidersEnabled(bool on) const {
  for (const UpgradeObject& object : upgradeObjects) {
    for (const Ref<Object>& handle : object.Handles()) SetColliderEnabled(handle, on);
  }
}

void TqObjectsUpgradeSystem::EnableAllColliders() const {
  if (!won || allowChangeAfterFinish) SetCollidersEnabled(true);
}

// The outcome

void TqObjectsUpgradeSystem::CheckWin() {
  // Without allIsCorrect the variant now shown decides, so an object that starts out right needs
  // no confirmation; with it, a confirmed pick is needed, whichever variant it is.
  const auto isDone = [this](const UpgradeObject& object) {
    return allIsCorrect ? object.changed : object.IsCorrect();
  };
  if (!std::ranges::all_of(upgradeObjects, isDone)) return;
  won = true;
  if (!allowChangeAfterFinish) DisableAllColliders();
  InvokeEvents(finishEvents);
  LogInfo("Upgrade Won");
}

void TqObjectsUpgradeSystem::SaveBuildingChoices() const {
  try {
    for (const UpgradeObject& object : upgradeObjects) {
      if (!object.updateMapBuilding) {
        LogInfo("Building's are not updated!");
      } else if (object.activeVariant || IsFirstPlay()) {
        // An object that shows nothing is recorded as choice 0 on a first play and skipped
        // otherwise; one that shows something other than its variants passes -1.
        BuildSystem::FinishedBuilding(object.activeVariant ? object.Choice() : 0, object.upgradeId, true);
      }
    }
  } catch (const std::exception& error) {
    // An exception ends the loop: objects before it stay recorded, those after it are left out.
    LogError("Object Upgrade Building Error: {}", error.what());
  }
}

// The selected object's glow and pulse

void TqObjectsUpgradeSystem::PlaceGlow() {
  const UpgradeObject& object = Selected();
  const auto shown = ComponentOf<SpriteRenderer>(object.activeVariant);
  const bool isCustom = object.customHighlightedGraphic != nullptr;
  // With nothing to take it from, the glow keeps the picture and the place that it had.
  if (!isCustom && !shown) return;
  glow->sprite = isCustom ? object.customHighlightedGraphic : shown->sprite;
  // One above the variant: order 5 puts the glow at 6. A custom graphic brings its own order.
  glow->order = isCustom ? object.customHighlightLayer : shown->order + 1;
  glow->maskInteraction = object.glowMaskInteraction;
  glow->Owner().SetParent(isCustom ? object.scaleParent : object.activeVariant, Keep::LocalPose);
}

// Runs until StopPulses. With glowTime 1 the alpha is 0.25 after a quarter second, 1 after one
// second, and 0.25 again after 1.75.
Routine TqObjectsUpgradeSystem::PulseGlow() {
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    glow->SetAlpha(Pulse(elapsed, glowTime));
    co_await NextFrame();
  }
}

Routine TqObjectsUpgradeSystem::PulseScale(Ref<Object> scaled) {
  // The pulse is flat: it sets the depth to 0 until the panel closes.
  scaleParentScale = scaled->LocalScale();
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    // From a scale of 1 to a scaleValue of 1.2 with scaleTime 1, half a second gives 1.1.
    scaled->SetLocalScale(WithZ(Lerp(Vec2(scaleParentScale), Vec2(scaleValue), Pulse(elapsed, scaleTime)), 0));
    co_await NextFrame();
  }
}

void TqObjectsUpgradeSystem::StopPulses() {
  glowPulse.Stop();
  // scaleParentScale is the selected object's own scale only while a pulse runs, so the test comes
  // before the handle is stopped.
  if (scalePulse) Selected().scaleParent->SetLocalScale(scaleParentScale);
  scalePulse.Stop();
}

}  // namespace game
