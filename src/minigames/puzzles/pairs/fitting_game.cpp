/*
 * Leaves the scene once Items has no children, and sets the static finished flag before that, so
 * it is already true when the unloading starts.
 */
#include "minigames/puzzles/pairs/fitting_game.h"

namespace game {

DESCRIBE(FittingGame, DesktopMinigame, ACTIONS(CheckIfFinished, OnExitClicked, Help));

void FittingGame::OnCreate() {
  finished = false;
  DesktopMinigame::OnCreate();
}

void FittingGame::CheckIfFinished(Ref<Object> /*item*/) {
  if (!HasPiecesLeft(0)) return;
  finished = true;
  OnExitClicked();
}

void FittingGame::Help() const {
  if (helpPage != 0) OpenHelp(helpPage);
}

}  // namespace game
