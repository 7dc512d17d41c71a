/*
 * Passes pause, reset and finish requests to the current minigame, doing nothing without one, and
 * runs events when a puzzle's correctness changes.
 */
#include "minigames/framework/chores/puzzle.h"

#include "minigames/framework/minigame.h"

namespace game {

bool MinigameIsPaused() {
  const auto minigame = Minigame::CurrentMinigame();
  return minigame && (minigame->pause || minigame->uiPause);
}

void MarkReset() {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->isReset = true;
}

void FinishMinigame() {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->SetFinished(true);
}

void FinishMinigameAfter(float seconds) {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->DelayedFinish(seconds);
}

// The old value is swapped out and compared, so repeated answers run nothing. As it starts at
// false, a first wrong answer is no change either.
bool Correctness::Update(bool correct, Component& puzzle, const std::vector<DelayedEvents>& onCorrect,
                         const std::vector<DelayedEvents>& onWrong) {
  if (std::exchange(isCorrect, correct) != correct) RunEventsOr(puzzle, correct ? onCorrect : onWrong);
  return correct;
}

}  // namespace game
