#pragma once

#include "core/game.h"
#include "engine/base/date.h"
#include "meta/rewards/payout.h"

namespace engine {
class Slider;
}

namespace game {

/// The timed star event: for a while each day, every task that is finished for the first time earns a star, and stars
/// earn rewards. Its own object stays active.
class LimitedTimeEventManager : public Component {
 public:
  using RewardType = RewardKind;

  struct RewardOption {
    /// Shows the package on the bar.
    Ref<Object> packageButton;
    RewardType type = RewardType::Energy;
    int amount = 0;
  };

  struct Reward {
    bool collected = false;
    int starsToGetReward = 0;
    /// The two packages that events take turns to offer.
    std::vector<RewardOption> rewardOption;
  };

  /// It ends at midnight at the latest.
  float durationHours = 2;
  /// By ascending stars.
  std::vector<Reward> reward;
  Ref<Object> timeChallengeUI, eventInfoUI;
  Ref<Slider> slider;
  Ref<Text> remainingTime;

  bool canShowInfo = true;
  int collectedStars = 0;
  int rewardOptionId = 0;

  /// It is running, and there is still a reward to win.
  bool IsEventActive() const;
  void StartEvent();
  /// Counts a star.
  void SliderAnimation();
  /// Pays the reward that the last star has won and puts it on the minigame's reward screen; false when there is none.
  bool CollectReward();
  void CloseRewardScreen() const;

  /// Shows the panel, if the event is active.
  void ShowTimeChallenge() const;
  void ActivateTimeChallengeUI(bool val) const;
  bool IsUIActive() const { return timeChallengeUI->IsActive(); }
  void OpenEventInfoUI() const;
  static void ToggleObject(Ref<Object> go) { go->SetActive(!go->IsActive()); }

 private:
  void OnStart() override;

  Routine Resume();
  void Run();
  Routine EndEvent();
  void Close();
  void ResetEvent();
  void ToggleRewardOption();
  const RewardOption& PackageOf(const Reward& threshold) const;
  void RefreshRewardImage() const;
  Routine RefreshTimer();
  Routine SetSliderToValue(float value);

  DateTime endTime;
};

}  // namespace game
