#pragma once

#include "core/game.h"

namespace game {

/// Pauses the game's clock, counts seconds down, and notices three finds within three seconds.
class TimeManager : public Component, public Single<TimeManager> {
 public:
  /// Three in three.
  bool finished = false;
  bool countdownFinished = false;
  float currentCountdownValue = 0;
  /// The seconds left of the three combo countdowns; 0 for one that is idle.
  float currentCountdownValue1 = 0, currentCountdownValue2 = 0, currentCountdownValue3 = 0;

  static void PauseGame() { Time::SetScale(0); }
  static void ResumeGame() { Time::SetScale(1); }

  /// A second start while the countdown runs makes two that take from the same value.
  void StartTimer(float time);
  /// Notes a find.
  void CallForFreeTimer();
  // Each starts its combo countdown from three seconds, also while it runs: the two then take from the same value.
  void StartTimer1() { StartCombo(0); }
  void StartTimer2() { StartCombo(1); }
  void StartTimer3() { StartCombo(2); }
  void FoundThreeInThree() { finished = true; }

 private:
  static constexpr std::array kCombos{&TimeManager::currentCountdownValue1, &TimeManager::currentCountdownValue2,
                                      &TimeManager::currentCountdownValue3};

  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;

  void StartCombo(int index);
  Routine CountDown(float time);
  Routine CountComboDown(int index);
};

}  // namespace game
