#pragma once

#include "core/game.h"
#include "meta/rewards/payout.h"

namespace game {

/// One day in the row of daily rewards.
class DailyRewardInfo : public Component {
 public:
  using RewardType = RewardKind;

  struct Reward {
    RewardType type = RewardType::Energy;
    int amount = 0;
    Ref<Text> amountText;
  };

  std::vector<Reward> reward;
  /// Shown until it is claimed.
  Ref<Object> rewardObjects;
  /// Shown from its day on.
  Ref<Object> unlocked;
  /// Shown once it is claimed; optional, as are the effects.
  Ref<Object> checkmark;
  Ref<Animator> animator;
  std::string unlockedAnimationState;
  Ref<ParticleSystem> claimParticle;

  void LockReward() { Show(Stage::Ahead); }
  void UnlockReward() { Show(Stage::Today); }
  void SetRewardColledted() { Show(Stage::Claimed); }
  void PlayUnlockedAnimation() const;
  /// Pays, unless it is shown as claimed.
  void CollectReward();

 private:
  enum class Stage { Ahead, Today, Claimed };

  void OnCreate() override;
  void Show(Stage next);

  Stage stage = Stage::Ahead;
};

/// The panel on which the player claims today's reward.
class DailyRewards : public Component, public Single<DailyRewards> {
 public:
  std::vector<Ref<DailyRewardInfo>> day;
  float timeBeforeHide = 1.5f;

  /// Makes the entry of that index today's.
  void UnlockRewards(int daysStreak);
  void PlayUnlockedAnimation() const { day.at(dayStreaky)->PlayUnlockedAnimation(); }
  int GetDayStreak() const { return dayStreaky; }
  void ClaimReward();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void Hide() const;

  int dayStreaky = 0;
};

}  // namespace game
