// The stack of open menus, and the back key that works its way down it.
#include "core/launch/game_manager_mobile.h"
#include "core/map/scene_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "minigames/framework/minigame.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/main_menu_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

using Menu = GameManagerMobile::Menu;

bool IsShown(const Ref<Object>& panel) { return panel && panel->IsActive(); }

// The main scene can be paused at any time, a minigame only until its initLevelWonDone is set.
bool CanBePaused() {
  const auto registry = SceneController::Instance();
  const auto minigame = Minigame::CurrentMinigame();
  return (registry && registry->isMainScene) || (minigame && !minigame->initLevelWonDone);
}

// The order decides: a shown ad reward panel swallows the key, an active panel inside the menu is
// dealt with next, and only a bare pause menu is closed.
void LeavePauseMenu(UIManagerMobile& hub) {
  if (IsShown(hub.pauseMenu->adRewardPanel)) return;
  if (hub.pauseMenu->HasActivePanel()) {
    hub.pauseMenu->Continue();
  } else {
    hub.ClosePauseMenu();
  }
}

void LeaveTitlePanel(Menu panel) {
  const auto title = MainMenuMobile::Instance();
  // With no title menu to close the panel, its entry is taken off directly; left on top, it would
  // catch every later press of the back key.
  if (!title) {
    GameManagerMobile::RemoveMenu(panel);
  } else if (panel == Menu::newGame) {
    title->CloseNewGameDialogue();
  } else {
    title->CloseChooseDifficultyPanel();
  }
}

void Leave(Menu top, UIManagerMobile& hub) {
  switch (top) {
    case Menu::pause:
      return LeavePauseMenu(hub);
    case Menu::quit:
      return hub.CloseQuitPanel();
    case Menu::tasks:
      return hub.CloseTasksPanel();
    case Menu::notEnoughHint:
      return hub.CloseNotEnoughHintPanel();
    case Menu::notEnoughSkip:
      return hub.CloseNotEnoughSkipPanel();
    case Menu::shopAction:
      return hub.CloseShopActionUI();
    case Menu::notEnoughEnergy:
      return hub.CloseLowEnergyPanel();
    case Menu::instagram:
      return hub.CloseInstagramPanel();
    case Menu::facebook:
      return hub.CloseFacebookPanel();
    case Menu::moreGames:
      return hub.CloseMoreGamesPanel();
    case Menu::playPanel:
      return hub.ClosePlayPanel();
    case Menu::toBeContinued:
      return hub.CloseToBeContinuedPanel();
    case Menu::newGame:
    case Menu::chooseDifficulty:
      return LeaveTitlePanel(top);
    case Menu::instagramReward:
    case Menu::facebookReward:
    case Menu::skipConfirm:
      return;  // These want an answer.
  }
}

}  // namespace

void GameManagerMobile::PushMenu(Menu opened) {
  // A menu that is already listed keeps its place: pushing pause onto pause, quit leaves quit on
  // top.
  if (!Contains(*menues, opened)) menues->push_back(opened);
}

void GameManagerMobile::RemoveMenu(Menu closed) {
  // One removal is enough, since PushMenu admits no duplicates.
  RemoveFirst(*menues, closed);
  EndBackKeyPause();
}

void GameManagerMobile::ClearMenus() {
  menues->clear();
  EndBackKeyPause();
}

// A panel that the back key met may still be closed by its button, and that must not leave the game frozen.
void GameManagerMobile::EndBackKeyPause() {
  // While a menu is left, the test stops before the exchange and the flag survives for the last
  // one to close. The exchange then clears it, so play resumes once and a pause set by other code
  // is left alone.
  if (menues->empty() && std::exchange(*pausedByBackKey, false)) gameState = GameState::Playing;
}

void GameManagerMobile::OnUpdate() {
  // GoBack dereferences the hub without a test and relies on HeedsBackKey having found it.
  if (Input::WentUp(Key::escape) && HeedsBackKey()) GoBack();
  EndBackKeyPause();
}

bool GameManagerMobile::HeedsBackKey() const {
  const auto hub = UIManagerMobile::Instance();
  return hub && !isLoading && !hub->playingVideo && !*TutorialManager::isActive && !IsShown(hub->saveDialogueObject) &&
         !CutscenePlayer::IsRunning();
}

void GameManagerMobile::GoBack() const {
  UIManagerMobile& hub = *UIManagerMobile::Instance();
  if (!menues->empty()) {
    gameState = GameState::Paused;
    // Set before Leave, because closing the menu may call RemoveMenu, which ends the pause only if
    // it finds the flag. A menu that wants an answer stays on the stack, and the game stays paused
    // until it goes.
    pausedByBackKey = true;
    Leave(menues->back(), hub);
  } else if (Scenes::ActiveName() == mainMenuScene) {
    hub.QuitGame();
  } else if (CanBePaused()) {
    hub.OpenPauseMenu();
  }
  // Checked after every branch, so a press that leaves no menu open also leaves the game playing.
  if (menues->empty()) gameState = GameState::Playing;
}

}  // namespace game
