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

  static void PauseGame() { Time::SetScale(0); }
  static void ResumeGame() { Time::SetScale(1); }

  void StartTimer(float time);
  /// Notes a find.
  void CallForFreeTimer();
  void StartTimer1() { StartCombo(0); }
  void StartTimer2() { StartCombo(1); }
  void StartTimer3() { StartCombo(2); }
  void FoundThreeInThree() { finished = true; }

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }

  void StartCombo(int index);
  Routine CountDown();
  Routine CountComboDown(int index);

  RoutineHandle countdown;
  /// The seconds left of the last three finds; 0 for none.
  std::array<int, 3> combo{};
};

}  // namespace game
