#pragma once

#include "core/game.h"

namespace engine {
class RewardedVideo;
}

namespace game {

/// Starts the advertising service.
class InitializeAds : public Component, public Single<InitializeAds> {
 public:
  /// Videos come from the test units.
  bool testMode = true;

 private:
  void OnCreate() override;
};

/// Keeps a video ready for each reward, and grants the reward once the video has been watched and closed.
class RewardAds : public Component, public Single<RewardAds> {
 public:
  struct RewardAdUnit {
    /// The id of a product, which says what is granted.
    std::string rewardAdID;
    std::string androidUnitID, iosUnitID, test_androidUnitID, test_iosUnitID;
    EventList showAdCallback;

    std::shared_ptr<RewardedVideo> rewardedAd;
  };

  /// A video is on the screen.
  static inline PerRun<bool> adActive;

  std::vector<RewardAdUnit> rewardAdsList;

  void ShowRewardedVideo(const std::string& placementID);
  void RewardedAdFinished(const std::string& placementID) { StartRoutine(GrantWhenClosed(placementID)); }

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyComponent); }
  void OnStart() override;

  /// Begins loading the next video of the unit at that index.
  void Setup(int unit);
  static Routine GrantWhenClosed(std::string placementID);
};

}  // namespace game
