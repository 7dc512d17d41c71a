#pragma once

#include "core/edition/desktop_profile.h"

namespace game {

/// The parameters of the current profile's difficulty level, which the hint button and the glimmer read. It is made in
/// the title scene, on an object that outlasts scene loads, and before the hint button.
class DifficultySystem : public Component, public Single<DifficultySystem> {
 public:
  /// As last taken from the profile.
  std::string difficulty;
  /// In seconds, like the two recharge times after it and the glimmer's pause.
  int hintRechargeTime = 0;
  int hintRechargeTimeInHO = 0;
  int miniGameSkipRechanrgeTime = 0;
  int glimmeringInterval = 0;
  /// 1 when miss-clicks are punished.
  int misclickSeverity = 0;
  bool glimmering = false;
  bool hOSparkles = false;
  bool tutorial = false;
  bool mapMarks = false;

  /// Takes the level from the profile, lets the title menu's difficulty button work again, and applies the level.
  void DifficultyUpdate();
  /// Applies the level named by `difficulty`. Any other name leaves every parameter as it was.
  void SetDifficulty();
  void SetCasualValues();
  void SetAdvancedValues();
  void SetExpertValues();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;

  Routine TakeProfileLevel();
};

}  // namespace game
