#pragma once

#include "core/game.h"
#include "core/launch/game_manager_mobile.h"
#include "engine/content/loads.h"

namespace engine {
class Canvas;
class Widget;
}  // namespace engine

namespace game {

class ChoiceBuildingUIController;
class LimitedTimeEventManager;
class PauseMenuMobile;
class ScrollObjectPool;
class TaskObject;

/// The hub of the mobile interface: the map's display and its panels, the screens between scenes, and the minigames'
/// display. Where there is one, the mobile edition is running.
class UIManagerMobile : public Component, public Single<UIManagerMobile> {
 public:
  using Menu = GameManagerMobile::Menu;

  Ref<Camera> uiCamera;
  /// The tutorials raise and lower these.
  std::vector<Ref<Canvas>> tutorialCanvases;
  Ref<PauseMenuMobile> pauseMenu;
  Ref<ScrollObjectPool> achievementsListPool;
  Ref<ScrollView> achievementsScrollRect;
  Ref<Object> cutsceneFocus, dialogueHolder, cutsceneSkipButton;
  Ref<Text> cutsceneNameText;

  // The map's display. It is shown, *closed* for as long as a panel is open, or *hidden* until it is shown again.
  Ref<Object> mainSceneUIParent;
  EventList mainSceneUICloseEvents, mainSceneUIOpenEvents;
  /// Closed or hidden.
  bool mainSceneUIHidden = false;
  std::vector<Ref<Text>> coinsAmount, hintAmount, skipAmount;
  Ref<Image> energyTimerImg;
  /// Lit while an achievement waits to be claimed.
  std::vector<Ref<Image>> achievementsDots;
  bool achievementsDotsActive = false;
  Ref<ChoiceBuildingUIController> choiceBuildingUIController;
  Ref<LimitedTimeEventManager> limitedTimeEventManager;
  Ref<Object> lowOnEnergyPanel, quitPanel, moreGamesPanel, toBeContinuedPanel, salesButtonObject, shopActionPanel;

  // Tasks
  Ref<Object> tasksPanel, openTasksBtn, taskPrefab, newTaskPanel;
  Ref<Widget> tasksContentHolder;
  Ref<ScrollView> tasksScrollRect;
  Ref<ScrollObjectPool> tasksListPool;
  float taskFocusXOffset = 0;
  Ref<Object> playButtonObject, playPanel;
  Ref<Object> playButtonEasy, playButtonMedium, playbuttonHard, playButtonCutscene;
  Ref<TaskObject> playPanelTaskObject;

  // The two social offers, each of which pays once
  Ref<Button> facebookLikeBtn, instagramFollowBtn;
  Ref<Object> facebookLikePanel, facebookLikeRewardPanel, instagramFollowPanel, instagramFollowRewardPanel;
  std::vector<Ref<Text>> facebookLikeRewardTxt, instagramFollowRewardTxt;

  // Between scenes
  Ref<Image> fadeImage;
  float fadeOutDuration = 0.2f, fadeInDuration = 0.2f;
  /// The least time for which a scene loads.
  float fadeWait = 0.2f;
  Ref<Object> loadingPanel;
  /// Loads show them in turn.
  std::vector<Ref<Image>> loadingImages;

  // The intro video: this clip, or else the title menu's, or else the one at that address
  Ref<VideoPlayer> videoPlayer;
  std::shared_ptr<VideoClip> introVideoClip;
  AssetAddress<VideoClip> introVideoReference;
  Ref<Button> videoSkipButton;
  Ref<Text> introVideoSubtitlesText;
  bool playingVideo = false;

  // The choice between the local and the cloud copy
  Ref<Object> saveDialogueObject;
  Ref<Text> cloudSaveDateText, localSaveDateText;
  Ref<Button> cloudSaveSelectBtn, localSaveSelectBtn;

  // The minigames' display
  Ref<Object> minigameUISpawn, minigameUIPrefab;
  TemplateAddress minigameUIReference;
  static inline PerRun<Ref<Object>> minigameUIObject;
  static inline PerRun<bool> minigameUILoaded;

  // The map's display

  void ShowMainSceneUI();
  void HideMainSceneUI();
  void OpenMainSceneUI();
  void CloseMainSceneUI();
  void ResetMainSceneUI() const;
  /// Refreshes the play panel, the counters and the social offers.
  void UpdateLoaded() const;
  void LoadListPools() const;
  void ActivateAchievementDots(bool enable);

  /// The rule of every panel on the map: opening closes the display if that is shown, and puts the panel on the stack
  /// of open menus; closing undoes both. `panel` may be none.
  void OpenPanel(Menu entry, const Ref<Object>& panel);
  void ClosePanel(Menu entry, const Ref<Object>& panel);
  /// The display's half of that rule.
  void MakeRoomForPanel();
  void ReturnFromPanel();

  // Tasks

  /// The map's play button: the play panel, or the cutscene that is due.
  void PlayMinigame();
  void OpenPlayPanel() { OpenPanel(Menu::playPanel, nullptr); }
  void ClosePlayPanel();
  void OpenTasksPanel();
  void CloseTasksPanel();
  void FocusCurrentTask() const;
  /// Unlocks the task that the last cutscene leads to; unless forced, once no tutorial or load is under way.
  void ShowNewTaskNotification(bool force) { StartRoutine(CheckForNewTask(force)); }

  // Other panels

  void OpenLowEnergyPanel() { OpenPanel(Menu::notEnoughEnergy, lowOnEnergyPanel); }
  void CloseLowEnergyPanel() { ClosePanel(Menu::notEnoughEnergy, lowOnEnergyPanel); }
  void OpenToBeContinuedPanel();
  void CloseToBeContinuedPanel();
  void OpenMoreGamesPanel();
  void CloseMoreGamesPanel();
  void OpenShopActionUI();
  void CloseShopActionUI();

  void OpenFacebookPanel();
  void CloseFacebookPanel() { ClosePanel(Menu::facebook, facebookLikePanel); }
  void LikeUsOnFb();
  void OpenFacebookRewardPanel() { OpenPanel(Menu::facebookReward, facebookLikeRewardPanel); }
  /// Pays the reward.
  void CloseFacebookRewardPanel();
  void OpenInstagramPanel();
  void CloseInstagramPanel() { ClosePanel(Menu::instagram, instagramFollowPanel); }
  void FollowUsOnIG();
  void OpenInstagramRewardPanel() { OpenPanel(Menu::instagramReward, instagramFollowRewardPanel); }
  void CloseInstagramRewardPanel();

  /// Asks first; from a minigame it returns to the map.
  void QuitGame();
  void CloseQuitPanel() const;
  static void ConfirmQuit();

  // The pause menu, and the shop within it

  static bool IsPauseMenuShown();
  void OpenPauseMenu();
  void ClosePauseMenu();
  void ResetPauseMenu() const;
  void OpenPauseMenuOptions() { OpenPauseMenu(); }
  void OpenPauseMenuBuyPanel();
  void OpenCoinsBuyPanel();
  void OpenEnergyBuyPanel();
  void OpenSalesBuyPanel();

  // Between scenes

  /// To opaque.
  void FadeOut();
  void FadeIn(float delay);
  void OpenLoadingScreen();
  void CloseLoadingScreen(float delay);
  /// The intro video; the map is loaded after it.
  void PlayVideo() { videoPlayerCoroutine = StartRoutine(PrepareVideo()); }
  void SkipIntroVideo();
  void VideoFinished();
  /// Plays whatever clip the video player holds.
  void PlayStartingVideo();
  void OpenSaveDialogue();
  void CloseSaveDialogue() const;

  // The minigames' display. Where there is none, these do nothing.

  void LoadMinigameUI();
  static void UnloadMinigameUI();
  static void ShowMinigameUI();
  void HideMinigameUI() const;
  void ResetMinigameFinishPanels() const;

  static void EnableHintAndSkip(bool en);
  static void EnableHint(bool value);
  static void EnableSkip(bool value);
  static void EnablePauseBtn(bool value);
  /// It takes the hint button's place.
  static void ShowHelpButton();
  static void HideHelpButton();
  static void OpenHelp();

  /// During a tutorial the skip button only moves that on.
  static void OpenSkipDialogue();
  static void OpenSkipConfirmPanel();
  static void CloseSkipConfirmPanel();
  static void OpenNotEnoughSkipPanel();
  static void CloseNotEnoughSkipPanel();
  static void OpenNotEnoughHintPanel();
  static void CloseNotEnoughHintPanel();
  void OpenSkipBuyPanel();
  void OpenHintBuyPanel();

  /// Shows the bar that suits the active scene, or neither.
  static void SetUI(bool visible);
  /// Hides the selection mark of every slot.
  static void DeselectAll();
  static void ToggleInventory(bool activate);
  static void DestroyInventoryItems();
  static void DestroyInventoryHOItems();

  // For buttons and event lists

  static void Activate(Ref<Object> object) { object->SetActive(true); }
  static void Dectivate(Ref<Object> object) { object->SetActive(false); }
  static void ExitButtonClosePanel(Ref<Object> object) { object->SetActive(false); }
  static void StartTutorial(const std::string& tutorialName) { GameManagerMobile::StartTutorial(tutorialName); }
  static void SkipCutscene();
  static void ActivateCameraBlocker();
  static void DeactivateCameraBlocker();
  static void ClaimMinigameReward();

 private:
  void OnCreate() override;

  void HideTimeChallenge() const;
  void UpdatePlayPanel() const;
  Routine CheckForNewTask(bool force);

  Routine Fade(float from, float to, float seconds);
  Routine PrepareVideo();
  Routine RunVideo();
  void StopSubtitles() const;

  void MinigameUILoaded(Ref<Object> display) const;
  void ResetMinigameUI() const;
  static void SetInventoryHO();
  static void SetInventory();
  static void SetNone();

  int currentLoadingImageIndex = 0;
  RoutineHandle videoPlayerCoroutine, videoSkipButtonCoroutine;
};

}  // namespace game
