#pragma once

#include "core/game.h"

namespace game {

class LimitedTimeEventManager;
class PauseMenuMobile;

/// The hub of the mobile interface: the map's display and its panels, the fades, and the minigames' display.
class UIManagerMobile : public Component, public Single<UIManagerMobile> {
 public:
  float fadeOutDuration = 0.2f;
  /// The least time for which a scene loads.
  float fadeWait = 0.2f;
  float fadeInDuration = 0.2f;
  Ref<LimitedTimeEventManager> limitedTimeEventManager;
  Ref<PauseMenuMobile> pauseMenu;
  Ref<Object> saveDialogueObject;
  Ref<Object> cutsceneFocus, dialogueHolder, cutsceneSkipButton, toBeContinuedPanel;
  Ref<Text> cutsceneNameText;
  bool playingVideo = false;

  static inline PerRun<Ref<Object>> minigameUIObject;
  static inline PerRun<bool> minigameUILoaded;

  // Between scenes

  /// To opaque.
  void FadeOut();
  void FadeIn(float delay);
  void OpenLoadingScreen();
  void CloseLoadingScreen(float delay);
  /// The intro video; the map is loaded after it.
  void PlayVideo();

  // On the map

  void ShowMainSceneUI();
  void HideMainSceneUI();
  void LoadListPools();
  void OpenPauseMenu();
  void ClosePauseMenu();
  /// Asks first; from a minigame it returns to the map.
  void QuitGame();
  void CloseQuitPanel();
  void CloseTasksPanel();
  void ClosePlayPanel();
  void CloseLowEnergyPanel();
  void CloseShopActionUI();
  void CloseFacebookPanel();
  void CloseInstagramPanel();
  void CloseMoreGamesPanel();
  void CloseToBeContinuedPanel();

  // In a minigame

  void LoadMinigameUI();
  void UnloadMinigameUI();
  void ShowMinigameUI();
  void HideMinigameUI();
  /// Shows the bar that suits the active scene, or neither.
  void SetUI(bool visible);
  void EnableHintAndSkip(bool en);
  void OpenNotEnoughHintPanel();
  void CloseNotEnoughHintPanel();
  void CloseNotEnoughSkipPanel();
};

}  // namespace game
