/*
 * A minigame is taken from its start, through the use of items, to its finish events. SetFinished
 * is the switch between StartGame and EndGame, and EndGame leaves the slow part to a routine that
 * raises `canFinish` at its end. The interface, hand, camera and zones are reached through shared
 * instances or lookups by name, most of which are checked first because a scene may lack them.
 */
#include "minigames/framework/minigame.h"

#include "core/camera/camera_controller.h"
#include "core/edition/either_edition.h"
#include "core/launch/game_manager_mobile.h"
#include "core/localization/text_object.h"
#include "core/profile/game_resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "interaction/hand/hand_control.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/zones/zone_trigger_control.h"
#include "meta/days/task_analytics.h"
#include "minigames/framework/chores/pointer.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

constexpr float kFinishZoomSeconds = 1;
constexpr Vec3 kOnTopOfTarget{0, 0, -0.1f};

void CloseZones() {
  const Ref<Object> triggers = FindObject("Triggers");
  if (!triggers) return;
  for (const Ref<Object>& child : triggers->Children()) {
    const Ref<ZoneTriggerControl> zone = child->Get<ZoneTriggerControl>();
    if (!zone) continue;
    if (zone->openzz) zone->Close();
    // Zones that are not open lose their collider too, so that none can be opened by touch during
    // the finish.
    SetColliderEnabled(child, false);
  }
}

bool Holds(const Object& object, const Item& item) {
  const Ref<ItemBehaviour> behaviour = object.Get<ItemBehaviour>();
  // Compared by name, so another instance of the same item matches as well.
  return behaviour && behaviour->item && behaviour->item->Name() == item.Name();
}

}  // namespace

DESCRIBE_RECORD(Minigame::HelpObject, FIELDS(helpObject, helpObjectName, helpUsed));
DESCRIBE_RECORD(Minigame::ItemsToCollect, FIELDS(item));
DESCRIBE(Minigame, Component,
         FIELDS(isMain, showInventory, inventoryStartItems, canPlaceItemOnTarget, compositePanel, hasReset,
                showDescription, descriptionLocalizationKey, tutorialDescriptionLocalizationKey, tutorialColliders,
                showHelpButton, startHelpObjectName, helpObjects, helpPage, onStartEvents, onFinishEvents,
                runInParallel, rewardItem, rewardItemDescription, rewardItemDescriptionKey, mapEventsToTrigger),
         ACTIONS(EndGame, DelayedFinish, InitLevelWon, SetWinScreen, ClaimMinigameReward, GoToMainScene, ActivateHelp,
                 DeactivateHelp, ShowHelp, HideHelp, Help, StartTutorial, TriggerNextTutorialSequence, ShowTutorial,
                 StartHintRecharge, StartSkipRecharge, OnExitClicked, ZoomOutAndBlockCameraControll),
         PROPERTIES(Finished));

void Minigame::OnCreate() {
  if (isMain) current = this;
}

void Minigame::OnStart() {
  isReset = false;
  time = DateTime::Now();
}

void Minigame::OnDestroy() {
  if (isMain) current = nullptr;
}

void Minigame::OnAppPause(bool paused) {
  // The description panel, a tutorial, the win and a scene change each keep the pause menu from
  // opening on top of them.
  const bool isBusy = pause || *TutorialManager::isActive || initLevelWonDone || GameManagerMobile::IsLoadingScene();
  if (paused && isMain && !isBusy && UIManagerMobile::Instance()) UIManagerMobile::Instance()->OpenPauseMenu();
}

void Minigame::StartGame() {
  // This state belongs to the class and not to one scene, so what an earlier scene left has to be
  // cleared.
  ZoneTriggerControl::openedZZs->clear();
  ZoneTriggerControl::openningCoroutine = RoutineHandle();
  if (MinigameUI::Instance()) MinigameUI::Instance()->ShowWallet();
  if (UIManagerMobile::Instance()) UIManagerMobile::Instance()->ShowMinigameUI();
  if (MinigameUI::Instance()) {
    ShowInventory();
    if (showDescription) ShowDescription();
  }
  for (const std::shared_ptr<Item>& item : inventoryStartItems.item) {
    if (item) item->OnClick();
  }
  if (showHelpButton) ActivateHelp(startHelpObjectName);
  RunEventsOn(*this, onStartEvents);
  LogEarlyTaskEvent("level_start_");
}

void Minigame::ShowInventory() const {
  // Used without a check, here and in ShowDescription; StartGame calls both only when the
  // interface exists.
  const Ref<MinigameUI> display = MinigameUI::Instance();
  display->ShowItemBar(showInventory);
  if (!showInventory) display->ShowHiddenObjectBar(false);
}

void Minigame::ShowDescription() {
  const Ref<Text> label = MinigameUI::Instance()->minigameDescriptionText;
  label->Owner().GetOrAdd<TextObject>()->SetLocalizationKey(descriptionLocalizationKey);
  MinigameUI::Instance()->DescriptionPanel()->SetActive(true);
  StartRoutine(CloseDescriptionPanel());
}

Routine Minigame::CloseDescriptionPanel() {
  pause = true;
  do {
    co_await While(UIManagerMobile::IsPauseMenuShown);
    co_await EndOfFrame();
    co_await Until(TouchBegins);
  } while (uiPause);
  // `pause` stays set to the end of the frame, so whatever else handles the closing tap in it
  // still sees the game as paused.
  co_await EndOfFrame();
  pause = false;
  if (MinigameUI::Instance()) MinigameUI::Instance()->DescriptionPanel()->SetActive(false);
}

void Minigame::SetFinished(bool done) {
  if (finished == done) return;
  // The flag changes only after the call, so code that runs inside it still reads the old value
  // from Finished.
  done ? EndGame() : StartGame();
  finished = done;
}

void Minigame::EndGame() {
  StartRoutine(InvokeFinishedEvents());
  for (const Ref<Object>& panel : compositePanel) SetActiveIfSet(panel, false);
}

Routine Minigame::InvokeFinishedEvents() {
  CloseZones();
  ZoomOutAndBlockCameraControll(kFinishZoomSeconds);
  // In parallel, `canFinish` is set without waiting for the events; in order, only after the last
  // one is done.
  if (runInParallel) {
    RunEventsOn(*this, onFinishEvents);
  } else {
    co_await InvokeInOrder(onFinishEvents);
  }
  canFinish = true;
}

void Minigame::DelayedFinish(float sec) {
  // Going through SetFinished means that of two overlapping calls only the first ends the game.
  After(sec, [this] { SetFinished(true); });
}

void Minigame::TargetFound(std::shared_ptr<Item> item) {
  // The hand is emptied for each item used, also for those that are not placed.
  if (HandControl::Instance()) HandControl::Instance()->isEmpty = true;
  if (!canPlaceItemOnTarget || item->usingType != Item::UsingType::placeable) return;

  placedObject = CollectedCopyOf(*item);
  const Ref<Object> target = FindObject(item->targetItemName);
  if (!placedObject || !target) return;
  placedObject->SetParent(target);
  // A local position counts from the parent, so the parent is set first. The copy is switched on
  // last, when it is already in place.
  placedObject->SetLocalPosition(kOnTopOfTarget);
  placedObject->SetActive(true);
}

// Copies that are gone are dropped on the way; those after the match stay until a later scan.
Ref<Object> Minigame::CollectedCopyOf(const Item& item) {
  for (auto entry = collectedItems.begin(); entry != collectedItems.end();) {
    if (!*entry) {
      // erase returns the entry after the removed one, so stepping on here as well would skip it.
      entry = collectedItems.erase(entry);
    } else if (Holds(**entry, item)) {
      // The copy stays in the list, so using the same item again finds the same object.
      return *entry;
    } else {
      ++entry;
    }
  }
  return nullptr;
}

void Minigame::StartDelayedEvent(const EventList& delayedEvent, float delay) {
  // An unset list starts no routine at all.
  if (delayedEvent.IsSet()) StartRoutine(InvokeAfter(delay, delayedEvent));
}

void Minigame::OnExitClicked() const { edition::UnloadScene(Owner().GetScene()->Name()); }

void Minigame::ZoomOutAndBlockCameraControll(float duration) {
  if (CameraController::Instance()) CameraController::Instance()->ZoomOut(duration);
}

}  // namespace game
