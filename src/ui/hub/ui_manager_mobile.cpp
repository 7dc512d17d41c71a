// The hub itself, and the map's display with its tasks.
#include "ui/hub/ui_manager_mobile.h"

#include "core/camera/camera_controller.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/building/choice_building_ui_controller.h"
#include "meta/days/days_controller.h"
#include "meta/days/task_object.h"
#include "meta/days/task_object_loader.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "minigames/framework/minigame_ui.h"
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/lists/scroll_object_pool.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/widgets/tq_ui_panel.h"

namespace game {
namespace {

using TaskState = LevelsController::TaskState;

/// How many cards' widths from the list's middle the task in focus comes to lie.
constexpr float kFocusInCards = 1.5f;

// None without a days controller, and possibly none with one, depending on what ValidateTask finds
// for the current ids. Callers must test the result.
TaskData* CurrentTask() {
  const Ref<DaysController> days = DaysController::Instance();
  return days ? days->ValidateTask(days->currentTaskID, days->currentDayID) : nullptr;
}

// Stands in where no task is current. The pointer leads to the day's own entry, not to a copy, and
// is none if there is no day or the first day has no tasks.
TaskData* FirstTask() {
  const Ref<DaysController> days = DaysController::Instance();
  const Ref<Day> day = days && !days->daysList.empty() ? days->daysList.front() : nullptr;
  return day && !day->tasks.empty() ? &day->tasks.front() : nullptr;
}

void ShowNumber(const std::vector<Ref<Text>>& labels, int number) {
  for (const Ref<Text>& label : labels) label->text = std::to_string(number);
}

}  // namespace

DESCRIBE(UIManagerMobile, Component,
         FIELDS(uiCamera, tutorialCanvases, pauseMenu, achievementsListPool, achievementsScrollRect, cutsceneFocus,
                dialogueHolder, cutsceneSkipButton, cutsceneNameText, mainSceneUIParent, mainSceneUICloseEvents,
                mainSceneUIOpenEvents, coinsAmount, hintAmount, skipAmount, energyTimerImg, achievementsDots,
                choiceBuildingUIController, limitedTimeEventManager, lowOnEnergyPanel, quitPanel, moreGamesPanel,
                toBeContinuedPanel, salesButtonObject, shopActionPanel),
         FIELDS(tasksPanel, openTasksBtn, taskPrefab, newTaskPanel, tasksContentHolder, tasksScrollRect, tasksListPool,
                taskFocusXOffset, playButtonObject, playPanel, playButtonEasy, playButtonMedium, playbuttonHard,
                playButtonCutscene, playPanelTaskObject, facebookLikeBtn, instagramFollowBtn, facebookLikePanel,
                facebookLikeRewardPanel, instagramFollowPanel, instagramFollowRewardPanel, facebookLikeRewardTxt,
                instagramFollowRewardTxt),
         FIELDS(fadeImage, fadeOutDuration, fadeInDuration, fadeWait, loadingPanel, loadingImages, videoPlayer,
                introVideoClip, introVideoReference, videoSkipButton, introVideoSubtitlesText, saveDialogueObject,
                cloudSaveDateText, localSaveDateText, cloudSaveSelectBtn, localSaveSelectBtn, minigameUISpawn,
                minigameUIPrefab, minigameUIReference),
         ACTIONS(ShowMainSceneUI, HideMainSceneUI, OpenMainSceneUI, CloseMainSceneUI, PlayMinigame, OpenPlayPanel,
                 ClosePlayPanel, OpenTasksPanel, CloseTasksPanel, FocusCurrentTask, ShowNewTaskNotification,
                 OpenLowEnergyPanel, CloseLowEnergyPanel, OpenToBeContinuedPanel, CloseToBeContinuedPanel,
                 OpenMoreGamesPanel, CloseMoreGamesPanel, OpenShopActionUI, CloseShopActionUI, OpenFacebookPanel,
                 CloseFacebookPanel, LikeUsOnFb, OpenFacebookRewardPanel, CloseFacebookRewardPanel, OpenInstagramPanel,
                 CloseInstagramPanel, FollowUsOnIG, OpenInstagramRewardPanel, CloseInstagramRewardPanel, QuitGame,
                 CloseQuitPanel, ConfirmQuit),
         ACTIONS(OpenPauseMenu, ClosePauseMenu, ResetPauseMenu, OpenPauseMenuOptions, OpenPauseMenuBuyPanel,
                 OpenCoinsBuyPanel, OpenEnergyBuyPanel, OpenSalesBuyPanel, OpenSkipBuyPanel, OpenHintBuyPanel,
                 SkipIntroVideo, VideoFinished, PlayStartingVideo, ResetMinigameFinishPanels, Activate, Dectivate,
                 ExitButtonClosePanel, StartTutorial, SkipCutscene, ActivateCameraBlocker, DeactivateCameraBlocker,
                 ClaimMinigameReward));

void UIManagerMobile::OnCreate() {
  // A second hub stops here, before it connects to the signals or hides displays that the first
  // one is using.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  // From here on a change of the counters refreshes the labels, the play panel and the social
  // offers together.
  GameResources::countersChanged->Connect(this, [this] { UpdateLoaded(); });
  XmlLoader::choiceNeeded->Connect(this, [this] { OpenSaveDialogue(); });
  HideMainSceneUI();
  HideMinigameUI();
  LoadListPools();
}

void UIManagerMobile::ShowMainSceneUI() {
  const TaskData* task = CurrentTask();
  const Ref<TutorialManager> tutorials = TutorialManager::Instance();
  // A current task that is not unlocked makes the play button lead to a cutscene, so this is the
  // moment to teach that button, provided its tutorial is unfinished.
  if (task && task->taskState != TaskState::unlocked && tutorials &&
      !tutorials->CheckFinished(tutorials->cutsceneButtonTutorialName)) {
    tutorials->SpawnTutorial(tutorials->cutsceneButtonTutorialName);
  }
  mainSceneUIParent->SetActive(true);
  // A display that was hidden while a panel had it closed would otherwise come back without its buttons.
  OpenMainSceneUI();
  playButtonObject->SetActive(true);
  // Not forced, so the routine first waits out a tutorial that is active, such as one spawned
  // above, and a scene load.
  ShowNewTaskNotification(false);
}

// Hiding switches off the parent and skips the close events. While the parent is inactive, opening
// or closing a panel does not touch the display; ShowMainSceneUI brings it back.
void UIManagerMobile::HideMainSceneUI() {
  mainSceneUIParent->SetActive(false);
  mainSceneUIHidden = true;
  ResetMainSceneUI();
}

void UIManagerMobile::OpenMainSceneUI() {
  mainSceneUIOpenEvents.Invoke();
  mainSceneUIHidden = false;
}

// Closing, unlike hiding, leaves the parent active and lets the events move things away. The
// active parent together with the raised flag is how ReturnFromPanel recognises a display that
// should reopen.
void UIManagerMobile::CloseMainSceneUI() {
  mainSceneUICloseEvents.Invoke();
  mainSceneUIHidden = true;
}

// Works on the objects alone: the stack of open menus keeps its entries, and no open or close
// events run.
void UIManagerMobile::ResetMainSceneUI() const {
  HideTimeChallenge();
  for (const Ref<Object>& panel : {tasksPanel, playPanel, moreGamesPanel}) SetActiveIfSet(panel, false);
  SetActiveIfSet(openTasksBtn, true);
  if (!choiceBuildingUIController) return;
  SetActiveIfSet(choiceBuildingUIController, false);
  SetActiveIfSet(choiceBuildingUIController->buildingLoadingImg, false);
}

void UIManagerMobile::HideTimeChallenge() const {
  if (limitedTimeEventManager) limitedTimeEventManager->ActivateTimeChallengeUI(false);
}

void UIManagerMobile::UpdateLoaded() const {
  UpdatePlayPanel();
  if (MinigameUI::Instance()) MinigameUI::Instance()->ShowWallet();
  if (const Ref<GameResources> wallet = GameResources::Instance()) {
    ShowNumber(hintAmount, wallet->Hint());
    ShowNumber(skipAmount, wallet->Skip());
    ShowNumber(coinsAmount, wallet->Coins());
  }
  // Until the Facebook offer is taken, the offers stay as they are. After that its button goes,
  // and the Instagram one shows for as long as IgLiked is false.
  if (!XmlLoader::profile || !XmlLoader::profile->FbLiked) return;
  SetActiveIfSet(facebookLikeBtn, false);
  SetActiveIfSet(instagramFollowBtn, !XmlLoader::profile->IgLiked);
  if (!XmlLoader::profile->IgLiked) SetActiveIfSet(facebookLikePanel, false);
}

void UIManagerMobile::UpdatePlayPanel() const {
  using enum LevelsController::DifficultyLevel;
  const TaskData* task = CurrentTask();
  if (!task || !playPanelTaskObject) return;
  // The panel gets a copy rather than the day's own entry, so later changes to the task reach it
  // with the next refresh.
  playPanelTaskObject->taskData = ShownTask(task->Copy());
  // The first call builds the task object; later ones just bring it up to date.
  playPanelTaskObject->initialSetupDone ? playPanelTaskObject->UpdateTaskObject()
                                        : playPanelTaskObject->SetupTaskObject();

  const bool isOpen = task->taskState == TaskState::unlocked;
  const LevelsController::DifficultyLevel difficulty = task->taskLevel.difficulty;
  // At most one of the four buttons ends up shown. An unlocked medium task shows the medium one
  // alone, and easy also serves a difficulty that is neither hard nor medium. A task that is not
  // unlocked shows the cutscene button until its cutscene is watched, then none.
  playbuttonHard->SetActive(isOpen && difficulty == hard);
  playButtonMedium->SetActive(isOpen && difficulty == medium);
  playButtonEasy->SetActive(isOpen && difficulty != hard && difficulty != medium);
  playButtonCutscene->SetActive(!isOpen && !task->cutsceneWatched);
}

void UIManagerMobile::LoadListPools() const {
  for (const Ref<ScrollObjectPool>& pool : {tasksListPool, achievementsListPool}) {
    if (pool) pool->LoadObjects();
  }
}

// The flag keeps the state last given to the dots. A minigame display is told too, if one exists
// at the time.
void UIManagerMobile::ActivateAchievementDots(bool enable) {
  for (const Ref<Image>& dot : achievementsDots) {
    if (dot) dot->SetEnabled(enable);
  }
  achievementsDotsActive = enable;
  if (MinigameUI::Instance()) MinigameUI::Instance()->ActivateAchievementDots(enable);
}

// Saves first, whatever follows. With neither a current nor a first task nothing opens; a current
// task that is not unlocked plays its cutscene; otherwise the play panel opens, also when there is
// merely a first task.
void UIManagerMobile::PlayMinigame() {
  XmlSaver::Save();
  HideTimeChallenge();
  const TaskData* task = CurrentTask();
  if (!task && !FirstTask()) return;
  if (task && task->taskState != TaskState::unlocked) {
    GameManagerMobile::ClearMenus();
    // The days controller needs no test here, because CurrentTask could not have returned a task
    // without it.
    return DaysController::Instance()->PlayTaskCutscene(false);
  }
  playPanel->SetActive(true);
  // OpenPlayPanel passes no object, so it just makes room and records the menu. The panel's object
  // is activated above, and its own TqUiPanel does the opening.
  OpenPlayPanel();
  if (const Ref<TqUiPanel> panel = playPanel->Get<TqUiPanel>()) panel->OpenPanel();
  if (limitedTimeEventManager) limitedTimeEventManager->ShowTimeChallenge();
}

// Written out instead of using ClosePanel, since the object is not switched off here: closing it
// is left to its TqUiPanel.
void UIManagerMobile::ClosePlayPanel() {
  GameManagerMobile::RemoveMenu(Menu::playPanel);
  HideTimeChallenge();
  if (const Ref<TqUiPanel> panel = playPanel->Get<TqUiPanel>()) panel->ClosePanel();
  playButtonObject->SetActive(true);
  ReturnFromPanel();
}

void UIManagerMobile::OpenTasksPanel() {
  OpenPanel(Menu::tasks, tasksPanel);
  // Comes after the panel is shown and before the visibility check, so that the check sees the
  // list where the focus has put it.
  FocusCurrentTask();
  if (DaysController::Instance()) DaysController::Instance()->CheckTaskInstancesVisibility();
}

void UIManagerMobile::CloseTasksPanel() {
  ClosePanel(Menu::tasks, tasksPanel);
  // The counterpart of the visibility check on opening: closed, the panel gives up its task
  // instances.
  if (DaysController::Instance()) DaysController::Instance()->UnloadTaskInstances();
}

void UIManagerMobile::FocusCurrentTask() const {
  const TaskData* task = CurrentTask() ? CurrentTask() : FirstTask();
  // A task whose instance does not exist has no place in the list, so the list stays where it is.
  const Ref<Object> taskToFocus = task ? ObjectOf(task->taskInstance) : nullptr;
  if (!taskToFocus) return;
  LogInfo("Task Focused");
  // Positions are measured next, and in a panel that has just opened they may be out of date until
  // the layout has run.
  LayOutWidgets();
  const auto inList = [&](const Object& object) { return tasksScrollRect->Owner().ToLocal(object.Position()).x; };
  // Both positions are taken in the scroll view's own space, so they can be subtracted. With the
  // content at -100, the task at 900, a card width of 200 and no offset, the target is 900 - 300 =
  // 600 and the content goes to -700. That shift of -600 brings the task to 300, one and a half
  // cards from the middle; a positive offset places it further left.
  const float target = taskFocusXOffset + inList(*taskToFocus) - kFocusInCards * Widget::Of(*taskToFocus).size.x;
  tasksContentHolder->SetAnchoredPosition(
      {inList(tasksContentHolder->Owner()) - target, tasksContentHolder->AnchoredPosition().y});
}

// Runs as a routine because it may have to wait. Forcing skips the wait but not the conditions
// below, so a forced call can still unlock nothing.
Routine UIManagerMobile::CheckForNewTask(bool force) {
  if (!force) co_await While([] { return *TutorialManager::isActive || GameManagerMobile::IsLoadingScene(); });
  // Looked up after the wait, as a scene load in between may have replaced or removed the
  // controller.
  const Ref<DaysController> days = DaysController::Instance();
  if (!days) co_return;

  std::shared_ptr<Cutscene> watched;
  // Both ids at -1 mean that no task is current, so the first cutscene counts if the profile has
  // it as finished. If either id differs, as with day 0 and task 3, the current task's closing
  // cutscene counts, once watched.
  if (days->currentTaskID != -1 || days->currentDayID != -1) {
    if (const TaskData* task = CurrentTask(); task && task->cutsceneWatched) watched = task->taskFinishedCutscene;
  } else if (XmlLoader::profile && XmlLoader::profile->DaysSys.CutsceneFinished) {
    watched = days->firstCutscene;
  }
  // A cutscene leads on to a task only if it says so; otherwise, or with none watched, the routine
  // ends without a change.
  if (watched && watched->activateTask)
    days->ActivateTask(watched->taskToActivate.dayID, watched->taskToActivate.taskID);
}

void UIManagerMobile::SkipCutscene() { CutscenePlayer::Instance()->Skip(); }
void UIManagerMobile::ActivateCameraBlocker() { CameraController::BlockInput(true); }
void UIManagerMobile::DeactivateCameraBlocker() { CameraController::BlockInput(false); }
void UIManagerMobile::ClaimMinigameReward() { MinigameUI::ClaimMinigameReward(); }

}  // namespace game
