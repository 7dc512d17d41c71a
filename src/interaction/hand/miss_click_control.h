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
  /// Counts a miss, whatever the circumstances, without a penalty.
  void StartMissClickCounter();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartRoutine(LateStart()); }
  void OnPointerDown() override;

  Routine LateStart();
  /// The first child is the penalty; shown, it lies in front of the scene.
  void ShowPenalty(bool shown) const;
  void CountMiss();
};

}  // namespace game
