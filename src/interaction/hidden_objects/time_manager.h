#pragma once

#include "core/game.h"

namespace game {

/// Pauses the game's clock, counts seconds down, and notices three finds within three seconds.
class TimeManager : public Component, public Single<TimeManager> {
 public:
  /// Three in three.
  bool finished = false;
  bool countdownFinished = false;

  static void PauseGame() { Time::SetScale(0); }
  static void ResumeGame() { Time::SetScale(1); }

  void StartTimer(float time);
  /// Notes a find.
  void CallForFreeTimer();
};

}  // namespace game
