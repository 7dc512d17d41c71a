/*
 * Counts down in steps of a second, with one general countdown and three for recent finds. A find
 * occupies an idle one of the three, and when none is idle the combo is complete.
 */
#include "interaction/hidden_objects/time_manager.h"

namespace game {
namespace {
constexpr float kComboSeconds = 3;
}

DESCRIBE(TimeManager, Component,
         ACTIONS(PauseGame, ResumeGame, StartTimer, StartTimer1, StartTimer2, StartTimer3, CallForFreeTimer,
                 FoundThreeInThree));

void TimeManager::StartTimer(float time) {
  countdownFinished = false;
  StartRoutine(CountDown(time));
}

Routine TimeManager::CountDown(float time) {
  currentCountdownValue = time;
  while (currentCountdownValue > 0) {
    // Whole seconds are waited for, so a start at 2.5 ends after three of them, at -0.5.
    co_await Seconds(1);
    --currentCountdownValue;
  }
  countdownFinished = true;
}

void TimeManager::OnStart() {
  finished = false;
  for (const auto combo : kCombos) this->*combo = 0;
}

void TimeManager::CallForFreeTimer() {
  if (finished) return;
  const auto idle = std::ranges::find_if(kCombos, [this](auto combo) { return this->*combo == 0; });
  if (idle != kCombos.end()) StartCombo(static_cast<int>(idle - kCombos.begin()));
  finished = std::ranges::none_of(kCombos, [this](auto combo) { return this->*combo == 0; });
}

void TimeManager::StartCombo(int index) { StartRoutine(CountComboDown(index)); }

Routine TimeManager::CountComboDown(int index) {
  float& left = this->*kCombos.at(index);
  left = kComboSeconds;
  while (left > 0) {
    co_await Seconds(1);
    --left;
  }
  // Two countdowns on one value can take it below 0, but only exactly 0 counts as idle.
  left = 0;
}

}  // namespace game
