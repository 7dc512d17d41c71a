#pragma once

#include "core/game.h"
#include "core/profile/profile.h"
#include "engine/base/date.h"

namespace game {

/// The energy that tasks cost, and that time brings back. Only an unlimited period saves; all else changes the profile
/// in memory.
class EnergySystem : public Component, public Single<EnergySystem> {
 public:
  /// The scene's is that of a new game; the profile's takes its place.
  int maxEnergyAmount = 0;
  int secondsToRegenerateOneEnergyPoint = 1;
  /// The cost of a task.
  int playMinigameDrain = 0;
  int facebookLikeEnergy = 0;

  std::vector<Ref<Text>> energyText, energyRemainingTimeText;
  Ref<Image> energyImage;
  /// Shown in place of the counters during an unlimited period.
  std::vector<Ref<Image>> unlimitedEnergyImages;
  std::vector<Ref<Text>> unlimitedEnergyTexts;

  /// Starts afresh from the profile.
  void LoadData();
  void SaveEnergyState();

  /// May be above the maximum.
  int CurrentEnergy() const { return currentEnergy; }
  bool IsRechargingEnergy() const { return currentEnergy < maxEnergyAmount; }
  bool HaveInfiniteEnergy() const { return infiniteEnergyEnd > DateTime::Now(); }
  /// Seconds to the next point, and to the last.
  int RemainingTimeSeconds() const { return timeRemaining; }
  double RemainingTimeToFillMaxEnergy() const;

  /// Spends a task's cost, or else opens the low-energy panel.
  bool CanPlayMinigame();
  void UseEnergy(int amount);
  void AddEnergy(int amount);
  void AddFacebookLikeEnergy() { AddEnergy(facebookLikeEnergy); }
  void AddEnergyGeneratedOverTime(DateTime lastSave);
  void ExpandMaxEnergy(int amount);

  /// Begins an unlimited period, or lengthens the one that runs.
  void AddEnergyForTime(float hours);
  void StopUnlimitedEnergy();

  void ResetEnergyUI() const;
  /// Shows or hides the countdown to the next point.
  void EnergyTextEnabled(bool enable) const;
  void UpdateUnlimitedEnergyTxt(double remainingTime) const;

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnQuit() override { NotifyWhenFull(); }

  records::Energy& Stored() const;
  int Period() const { return std::max(secondsToRegenerateOneEnergyPoint, 1); }
  void SetEnergy(int64_t amount);
  void NotifyWhenFull() const;
  void ShowUnlimited(bool shown) const;
  Routine Regenerate();
  Routine ShowCountdown();
  Routine RunUnlimitedPeriod();

  /// The profile from which it was loaded.
  std::shared_ptr<records::Profile> source = std::make_shared<records::Profile>();
  int currentEnergy = 0;
  int timeRemaining = 0;
  DateTime infiniteEnergyEnd;
  RoutineHandle unlimitedEn;
};

}  // namespace game
