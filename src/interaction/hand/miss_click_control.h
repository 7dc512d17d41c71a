#pragma once

#include "core/game.h"

namespace game {

/// Counts the desktop player's clicks on nothing, and makes an expert pay for too many.
class MissClickControl : public Component, public Single<MissClickControl> {
 public:
  int globalNumberOfMissclicks = 0;
  /// Since the last scene load.
  int localNumberOfMisslicks = 0;

  /// Takes the whole game's count from the profile.
  void LoadMissClickInfo();
  void TriggerMissclickSeverity();
  void StartMissClickCounter();
};

}  // namespace game
