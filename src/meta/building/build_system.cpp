/*
 * Lets the player choose how a building slot looks. A long press on an editable slot, or a
 * cutscene, opens the panel; picking a variant only previews it, and confirming writes it to the
 * slots and the profile. `currentBuildingSlotInfo` links these steps: the press or the cutscene
 * sets it, the panel's buttons work on it, and ClosePanel clears it. The parts of a slot follow
 * its choice throughout. While a cutscene asks for a choice, `isEditable` is false, which hides
 * the close button until the choice is confirmed.
 */
#include "meta/building/build_system.h"

#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/control.h"
#include "meta/building/building_slot_info.h"
#include "meta/building/choice_building_ui_controller.h"
#include "meta/days/days_controller.h"
#include "story/cutscenes/cutscene_player.h"
#include "story/cutscenes/cutscene_step.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

/// How many pixels a holding finger may stray.
constexpr float kHoldSlack = 60;
constexpr float kFocusTime = 0.5f, kSkippedFocusTime = 0.01f, kZoomBackTime = 1;
constexpr float kPulseTime = 0.8f;

Ref<ChoiceBuildingUIController> Panel() {
  const auto hub = UIManagerMobile::Instance();
  return hub ? hub->choiceBuildingUIController : nullptr;
}

bool IsCutscenePlaying() { return DaysController::Instance() && CutscenePlayer::IsRunning(); }

bool IsPointerOverUI() {
  // Only a button under the finger breaks a hold, while a new press is turned away by any widget.
  return Pointer::IsOverWidget() && std::ranges::any_of(PickAllAt(Pointer::Position()), [](const Pick& pick) {
           return pick.isWidget && pick.object->Get<Button>();
         });
}

records::BuildingData* FindRecord(int slotId) {
  auto& savedBuildings = XmlLoader::profile->BuildingSys.BuildingDataList;
  const auto found = std::ranges::find(savedBuildings, slotId, &records::BuildingData::BuildingId);
  return found != savedBuildings.end() ? &*found : nullptr;
}

void Record(const records::BuildingData& choice) {
  // Keeps one record per slot: a known id is overwritten, a new one appended.
  records::BuildingData* record = FindRecord(choice.BuildingId);
  (record ? *record : XmlLoader::profile->BuildingSys.BuildingDataList.emplace_back()) = choice;
}

void SetSlotInfo(BuildingSlotInfo& slot, int choiceId, bool isEditable) {
  slot.Take(choiceId);
  slot.isEditable = isEditable;
}

}  // namespace

DESCRIBE_RECORD(CameraController::CameraPermission, FIELDS(canZoom, canMove));
DESCRIBE_RECORD(BuildSystem::Choice, FIELDS(choiceId, buildingId, isEditable));
DESCRIBE(BuildSystem, Component, FIELDS(offsetOnFocus, selectedCameraPermision, holdTime),
         ACTION_AS("FinishedBuilding", [](Self&, const BuildSystem::Choice& made) {
           BuildSystem::FinishedBuilding(made.choiceId, made.buildingId, made.isEditable);
         }));

void BuildSystem::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  // Inactive slots are included, so they too get their saved choice.
  slots = Owner().GetAllInChildren<BuildingSlotInfo>(Inactive::Include);
  for (const auto& slot : slots) slot->Prepare();
}

Routine BuildSystem::Begin() {
  isEditable = true;
  if (const auto panel = Panel()) {
    panel->closeButton->onClick.AddListener(this, [this] { ClosePanel(); });
    panel->confirmButton->onClick.AddListener(this, [this] { ConfirmBuilding(); });
  }
  // Filled before the wait for the profile, and cleared first so that a second run doesn't double
  // the entries. FinishedBuilding finds a building's parts here even when there is no instance.
  slotsInfo->clear();
  for (const auto& slot : slots) {
    slotsInfo->push_back({slot->slotId});
    for (const auto& part : slot->part) slotsInfo->back().partId.push_back(part->slotId);
  }

  while (!XmlLoader::profile) co_await NextFrame();
  // Until now CheckChoice does nothing, since there was no profile to compare with.
  hasBegun = true;
  for (const auto& slot : slots) {
    const records::BuildingData* record = FindRecord(slot->slotId);
    // A slot without a record, or with none chosen, stays as Prepare left it.
    if (record && record->ChoiceId != BuildingSlotInfo::kNoChoice)
      SetSlotInfo(*slot, record->ChoiceId, record->IsEditable);
  }
}

// The profile

void BuildSystem::CheckChoice(BuildingSlotInfo& slotInfo) const {
  const records::BuildingData* record = hasBegun && XmlLoader::profile ? FindRecord(slotInfo.slotId) : nullptr;
  if (!record || record->ChoiceId == BuildingSlotInfo::kNoChoice) return;
  const auto renderer = slotInfo.Get<SpriteRenderer>();
  // The choice alone isn't enough to compare: the number may match while the renderer shows
  // another sprite, and then the slot is set again.
  const bool isShown = renderer && renderer->sprite == slotInfo.currentBuilding.sprite;
  if (record->ChoiceId != slotInfo.currentChoice || !isShown)
    SetSlotInfo(slotInfo, record->ChoiceId, record->IsEditable);
}

void BuildSystem::FinishedBuilding(int choiceId, int buildingId, bool isEditable) {
  LogInfo("Buidling with id {} saved", buildingId);
  const auto entry = std::ranges::find(*slotsInfo, buildingId, &BuildingSlotInfoIds::id);
  if (entry == slotsInfo->end()) return LogError("Buidling with id {} doesnt exist", buildingId);

  // Building 3 with parts 7 and 8 gives 3, 7 and 8, and each gets a record with the same choice.
  std::vector<int> ids = entry->partId;
  ids.insert(ids.begin(), buildingId);
  for (const int id : ids) Record({id, choiceId, isEditable});
  // The profile is written by now, so without an instance the choice still shows when Begin next
  // reads the records.
  if (!Instance()) return;
  for (const auto& slot : Instance()->slots) {
    if (slot && Contains(ids, slot->slotId)) SetSlotInfo(*slot, choiceId, isEditable);
  }
}

// Press and hold

void BuildSystem::OnUpdate() {
  // Past this line there is a panel and it is closed, which is why the hold methods use it without
  // asking.
  if (!Panel() || Panel()->Owner().IsActive()) return;
  // The slot stays recorded: a hold that goes on once nothing stands in its way begins again.
  if (!isEditable || GameManagerMobile::IsPaused() || !GameManagerMobile::menues->empty()) return ResetHold();
  if (IsCutscenePlaying()) return;
  // A running hold has a time above 0, so it can't be replaced by another press.
  if (Input::WentDown() && !Pointer::IsOverWidget() && currentHoldTime <= 0) return Press();
  if (!currentBuildingSlotInfo) return;

  const Vec2 strayed = glm::abs(Pointer::Position() - mousePos);
  // The distance is taken from where the press began, and for each axis by itself: 60 pixels both
  // across and up still hold, 61 across alone do not.
  const bool isHeld = Input::IsHeld() && std::max(strayed.x, strayed.y) <= kHoldSlack && !IsPointerOverUI();
  isHeld ? Hold() : EndHold();
}

void BuildSystem::Press() {
  const ColliderHit hit = FrontColliderOn(Camera::Main()->ScreenPointToRay(Pointer::Position()));
  const auto slot = ComponentOf<BuildingSlotInfo>(ObjectOf(hit.collider));
  if (!slot) return;
  currentHoldTime = 0;
  mousePos = Pointer::Position();
  // A press on a locked slot clears the recorded one, so holding on there does nothing.
  currentBuildingSlotInfo = slot->isEditable ? slot : nullptr;
}

void BuildSystem::Hold() {
  // The time is shown before this frame is added. With a hold time of 1 and frames of 0.25, the
  // panel is given 0, 0.25, 0.5 and 0.75, and opens in the fourth frame.
  Panel()->ShowHold(Pointer::Position(), Fraction(currentHoldTime, holdTime));
  currentHoldTime += Time::Delta();
  if (currentHoldTime < holdTime) return;
  Panel()->HideHold();
  // Without this, OnUpdate would take no new press after the panel closes.
  currentHoldTime = 0;
  OpenPanel(false);
}

void BuildSystem::ResetHold() {
  Panel()->HideHold();
  currentHoldTime = 0;
}

void BuildSystem::EndHold() {
  ResetHold();
  // Unlike ResetHold, this forgets the slot, so a finger that strayed has to press anew.
  currentBuildingSlotInfo = nullptr;
}

// The panel

void BuildSystem::CutsceneFocusBuilding(int id, bool skip) {
  const auto slot = std::ranges::find_if(slots, [&](const Ref<BuildingSlotInfo>& each) {
    return each && each->slotId == id && each->Owner().IsActiveInHierarchy();
  });
  if (slot == slots.end()) return LogError("There is no active building with id {}", id);
  currentBuildingSlotInfo = *slot;
  // Has to come before OpenPanel, which shows the close button by it.
  isEditable = false;
  OpenPanel(skip);
}

void BuildSystem::OpenPanel(bool skip) {
  const BuildingSlotInfo& slot = *currentBuildingSlotInfo;
  const ChoiceBuildingUIController& panel = *Panel();
  UIManagerMobile::Instance()->MakeRoomForPanel();
  // The camera's former permission is kept until ClosePanel hands it back, so each opening needs
  // its closing before the next.
  currentPermission = std::exchange(*CameraController::cameraPermission, selectedCameraPermision);
  // The panel has to be active before the highlight starts, because that routine ends once it sees
  // the panel inactive.
  SetActiveIfSet(Panel(), true);
  SetActiveIfSet(panel.closeButton, isEditable);

  slot.ShowHighlight(slot.currentBuildingHighlight);
  if (const auto overlay = slot.Overlay()) highlight = StartRoutine(HighlightBuilding(overlay, kPulseTime));
  Focus(skip ? kSkippedFocusTime : kFocusTime);

  // The frame goes by the picture's name, the first variant first; with none of that name the frames stay as they are.
  for (int choice = 0; panel.HasAllFrames() && choice < BuildingSlotInfo::kChoices; ++choice) {
    if (slot.Variant(choice).buildingSprite.atlasedSpriteName == slot.currentBuilding.atlasedSpriteName) {
      panel.Frame(choice);
      break;
    }
  }
  for (int choice = 0; choice < BuildingSlotInfo::kChoices; ++choice) {
    // `choice` is captured by value, so each button keeps its own number.
    panel.Offer(choice, slot.Variant(choice).buildingSpriteButton, this, [this, choice] { SpawnBuilding(choice); });
  }
}

void BuildSystem::Focus(float duration) const {
  const auto camera = CameraController::Instance();
  if (!camera) return;
  const BuildingSlotInfo& slot = *currentBuildingSlotInfo;
  // The camera keeps its height and moves over the slot: a slot at (3, 0, 5) and a camera at
  // height 10 give (3, 10, 5), before the offsets are added.
  const Vec3 above(slot.Owner().Position().x, camera->Owner().Position().y, slot.Owner().Position().z);
  camera->FocusObject(above + offsetOnFocus + slot.focusOffset, slot.focusZoom, duration, duration, 0, false);
}

Routine BuildSystem::HighlightBuilding(Ref<SpriteRenderer> overlay, float duration) {
  overlay->Owner().SetActive(true);
  for (float elapsed = 0; Panel() && Panel()->Owner().IsActive(); elapsed += Time::Delta()) {
    // The alpha swings between 0 and 1. With a duration of 0.8 it is 0.5 at 0.4 s, 1 at 0.8 s, 0.5
    // at 1.2 s and 0 at 1.6 s.
    overlay->color = Color::kWhite.WithAlpha(PingPong(elapsed, duration) / duration);
    co_await NextFrame();
  }
}

std::vector<Ref<BuildingSlotInfo>> BuildSystem::ChangingSlots() const {
  std::vector<Ref<BuildingSlotInfo>> changing = currentBuildingSlotInfo->part;
  // The slot itself comes first, then its parts. Needs a current slot.
  changing.insert(changing.begin(), currentBuildingSlotInfo);
  return changing;
}

void BuildSystem::SpawnBuilding(int choice) {
  // Only remembered here; the profile stays untouched until ConfirmBuilding.
  selectedBuildingId = choice;
  Panel()->Frame(choice);
  SetActiveIfSet(Panel()->confirmButton, true);
  Focus(kFocusTime);
  for (const auto& slot : ChangingSlots()) slot->Preview(choice, slot == currentBuildingSlotInfo);
}

void BuildSystem::ConfirmBuilding() {
  // This asks whether anything was picked, not which: variant 0 is a valid choice.
  if (!selectedBuildingId) return;
  if (const auto camera = CameraController::Instance()) camera->ResetOffset();
  for (const auto& slot : ChangingSlots()) {
    // The previews are on show already.
    slot->Take(*selectedBuildingId, false);
    slot->isEditable = true;
    Record({slot->slotId, *selectedBuildingId, true});
  }
  isEditable = true;
  // During a cutscene the choice stays in the loaded profile and isn't saved from here.
  if (!CutscenePlayer::IsRunning()) XmlSaver::Save();
  ClosePanel();
  // Last of all, since the next step may open the panel again.
  if (IsCutscenePlaying()) CutsceneStep::Report();
}

void BuildSystem::ClosePanel() {
  if (!currentBuildingSlotInfo) return LogError("TQ: slot info is null!");
  // Stopped before the overlay is reset, or the pulse could set its alpha once more.
  highlight.Stop();
  // After a confirmation the current choice is already the new one, so the same call serves both
  // confirming and cancelling.
  for (const auto& slot : ChangingSlots()) slot->ShowCurrent(slot == currentBuildingSlotInfo);
  if (const auto overlay = currentBuildingSlotInfo->Overlay()) {
    overlay->color = Color::kWhite.WithAlpha(0);
    overlay->Owner().SetActive(false);
  }
  SetActiveIfSet(Panel(), false);
  SetActiveIfSet(Panel()->confirmButton, false);
  Panel()->Frame(BuildingSlotInfo::kNoChoice);
  // Cleared only after the slots and the overlay have been put back, as both are reached through
  // it.
  currentBuildingSlotInfo = nullptr;
  selectedBuildingId.reset();

  const auto camera = CameraController::Instance();
  // A running cutscene keeps the camera where it is.
  if (camera && !CutscenePlayer::IsRunning()) camera->ZoomBackWithinLimits(kZoomBackTime);
  CameraController::cameraPermission = currentPermission;
  UIManagerMobile::Instance()->ReturnFromPanel();
}

}  // namespace game
