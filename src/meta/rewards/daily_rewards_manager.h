#pragma once

#include "core/game.h"
#include "engine/base/date.h"

namespace game {

class DailyRewards;

/// Once a calendar day, at a quiet moment on the map, shows the daily reward and then offers the sale.
class DailyRewardsManager : public Component, public Single<DailyRewardsManager> {
 public:
  Ref<DailyRewards> dailyRewards;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Stay); }
  void OnStart() override { StartRoutine(RunDailyFlow()); }

  Routine RunDailyFlow();
  Routine OfferReward();
  Routine WaitNextDayCo();
  Routine ShowShopActionCor();
  /// Also takes the last claim and the streak from the profile.
  bool IsRewardDue();
  void ShowDailyRewards();
  void ShowShopAction();

  DateTime lastDateRewardColleccted;
  int dayStreak = 0;
  /// The sale is offered only once in a run.
  bool shopActionShown = false;
  RoutineHandle saleOffer;
};

}  // namespace game
