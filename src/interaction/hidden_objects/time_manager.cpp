#include "interaction/hidden_objects/time_manager.h"

namespace game {
namespace {
constexpr int kComboSeconds = 3;
}

DESCRIBE(TimeManager, Component,
         ACTIONS(PauseGame, ResumeGame, StartTimer, StartTimer1, StartTimer2, StartTimer3, CallForFreeTimer,
                 FoundThreeInThree));

void TimeManager::StartTimer(float time) {
  countdown.Stop();
  countdownFinished = false;
  currentCountdownValue = time;
  countdown = StartRoutine(CountDown());
}

Routine TimeManager::CountDown() {
  while (currentCountdownValue > 0) {
    co_await Seconds(1);
    --currentCountdownValue;
  }
  countdownFinished = true;
}

void TimeManager::CallForFreeTimer() {
  if (finished) return;
  if (const int idle = IndexOf(combo, 0); idle >= 0) StartCombo(idle);
  finished = !Contains(combo, 0);
}

void TimeManager::StartCombo(int index) {
  if (std::exchange(combo[index], kComboSeconds) == 0) StartRoutine(CountComboDown(index));
}

Routine TimeManager::CountComboDown(int index) {
  while (combo[index] > 0) {
    co_await Seconds(1);
    --combo[index];
  }
}

}  // namespace game
