#pragma once

#include "core/edition/desktop_profile.h"

namespace game {

/// The parameters of the current profile's difficulty level, which the hint button and the glimmer read.
class DifficultySystem : public Component, public Single<DifficultySystem> {
 public:
  /// As last taken from the profile.
  std::string difficulty;
  int hintRechargeTime = 0;
  int hintRechargeTimeInHO = 0;
  int miniGameSkipRechanrgeTime = 0;
  int glimmeringInterval = 0;
  int misclickSeverity = 0;
  bool glimmering = false;
  bool hOSparkles = false;
  bool tutorial = false;
  bool mapMarks = false;

  /// Takes the level from the profile and applies it.
  void DifficultyUpdate();
  void SetDifficulty();
  void SetCasualValues();
  void SetAdvancedValues();
  void SetExpertValues();
};

}  // namespace game
