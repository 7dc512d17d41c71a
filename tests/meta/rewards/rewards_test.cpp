/*
 * Moves the clock across days and midnights to check the daily reward and the timed star event.
 * Relaunch takes hours, and the offer appears only after the map has been entered and has settled.
 * Daily claims walk through seven entries and depend on the saved date and streak. The star event
 * counts wins, pays gifts at set numbers of stars, and alternates between two sets of packages
 * from one run to the next.
 */
#include "meta/rewards/daily_rewards.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "meta/shop/shop_controller.h"
#include "support/town.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using support::IsShown;

class DailyReward : public support::Town {
 protected:
  DailyReward() { Enter(); }

  /// The entry that is offered, or -1.
  int ComeBack(double hours) {
    Relaunch(hours);
    Enter();
    return Offered();
  }

  int Offered() {
    // The offer comes half a second after the map is quiet, so two seconds are enough to tell that
    // none is coming.
    player.Wait(2);
    return IsShown("DailyPanel") ? DailyRewards::Instance()->GetDayStreak() : -1;
  }

  // The second tap must pay nothing. A sale that follows the claim is closed so that the map is
  // free again.
  void ClaimTwice() {
    player.Tap("ClaimDaily");
    player.Tap("ClaimDaily");
    player.Wait(2);
    if (IsShown("Sale")) player.Tap("Sale/Sheet/Close");
  }
};

TEST_F(DailyReward, AWeekPaysEachEntryOnceAndThenBeginsAgain) {
  EXPECT_EQ(ComeBack(1), -1);
  const int coins = Wallet().Coins(), hints = Wallet().Hint(), skips = Wallet().Skip();
  // Eight days go once through entries 0 to 6 and reach entry 0 again, so the totals below include
  // that one twice.
  for (int day = 0; day < 8; ++day) {
    ASSERT_EQ(ComeBack(24), day % 7);
    EXPECT_TRUE(GameManagerMobile::IsPaused());
    if (day == 3) player.Screenshot("daily_reward");
    ClaimTwice();
    EXPECT_TRUE(!GameManagerMobile::IsPaused() && player.CanTap("OpenPlay"));
  }
  EXPECT_EQ(Wallet().Coins() - coins, 125);
  EXPECT_EQ(Wallet().Hint() - hints, 4);
  EXPECT_EQ(Wallet().Skip() - skips, 1);
  EXPECT_EQ(std::pair(Energy().CurrentEnergy(), Energy().maxEnergyAmount), std::pair(120, 105));
  EXPECT_EQ(ComeBack(1), -1);
}

TEST_F(DailyReward, TheStreakSurvivesAClockSetBackButNotAMissedDayOrABadFile) {
  const struct {
    // The streak is the index of the next entry. A claim one day ago continues it, two days ago
    // starts over, and a date five days ahead, as after the clock is set back, keeps it. Indices
    // outside the week fall back to 0.
    int streak, daysAgo, offered;
  } visits[] = {{3, 1, 3}, {3, 2, 0}, {3, -5, 3}, {-2, 1, 0}, {99, 1, 0}};
  for (const auto& [streak, daysAgo, offered] : visits) {
    Saved().DayAward = {DateTime::Today().AddDays(-daysAgo).ToText(), streak};
    EXPECT_EQ(ComeBack(0), offered) << streak << " " << daysAgo;
  }
  EXPECT_EQ(ComeBack(0), 0) << "an unclaimed reward is offered again";
  // An unreadable date offers nothing, in contrast to an unusable streak.
  Saved().DayAward.LastClaimed = "some day";
  EXPECT_EQ(ComeBack(0), -1);
}

TEST_F(DailyReward, MidnightClosesTheSaleAndBringsTheNextRewardWhichPays) {
  Saved().DayAward = {DateTime::Today().ToText(), 6};
  // Arrives 0.01 hours, or 36 seconds, before the next day's midnight, so the date changes within
  // the 60 seconds allowed below.
  Relaunch(35.99);
  Enter();
  ASSERT_EQ(Offered(), 6);
  ShopController::isActive = true;
  // Claims by hand because ClaimTwice would close the sale, which must still be open at midnight.
  player.Tap("ClaimDaily");
  player.WaitFor("Sale/Sheet/Close");

  const int coins = Wallet().Coins();
  player.WaitUntil([] { return IsShown("DailyPanel"); }, 60);
  EXPECT_FALSE(IsShown("Sale"));
  EXPECT_EQ(Offered(), 0);
  EXPECT_FALSE(DailyRewards::Instance()->day[0]->checkmark->IsActive()) << "claimed yesterday, and today's again";
  ClaimTwice();
  EXPECT_EQ(Wallet().Coins(), coins + 25);
  EXPECT_EQ(Offered(), -1);
}

TEST_F(DailyReward, OneThatWaitedOverMidnightIsOfferedOnce) {
  // This is 18 seconds before midnight, and the wait of 25 passes it before the map is entered.
  Relaunch(35.995);
  player.Wait(25);
  Enter();
  EXPECT_EQ(Offered(), 0);
  ClaimTwice();
  EXPECT_EQ(Offered(), -1);
}

TEST_F(DailyReward, OnceTheMapIsQuietItComesHalfASecondLaterWhateverOpensMeanwhile) {
  Relaunch(24);
  const auto manager = GameManagerMobile::Instance();
  manager->mainScene = "town";
  manager->LoadScene("town", false, false);
  player.WaitUntil([] { return Scenes::ActiveName() == "town" && !GameManagerMobile::Instance()->isLoading; });
  // Well inside the half second, so the pause menu opens while the offer is still pending and must
  // not cancel it.
  player.Wait(0.2f);
  UIManagerMobile::Instance()->OpenPauseMenu();
  player.Wait(1);
  EXPECT_TRUE(IsShown("DailyPanel"));
}

class StarEvent : public support::Town {
 protected:
  using Town::Town;

  // Looked up anew on every call, since a relaunch may replace the manager.
  static LimitedTimeEventManager& Event() { return *UIManagerMobile::Instance()->limitedTimeEventManager; }

  /// Whether the win opened a gift.
  bool WinTask() {
    StartCurrentTask();
    return Win();
  }

  // Finishes a scene that is already running, so a replay can use it without starting the current
  // task.
  bool Win() {
    WinAndClaim();
    player.WaitUntil([] { return Scenes::ActiveName() == "town" || IsShown("StarReward"); });
    const bool gift = IsShown("StarReward");
    if (gift) player.Wait(0.5f), player.Screenshot("star_reward"), player.Tap("StarReward/Sheet/Yes");
    AwaitMap();
    return gift;
  }
};

TEST_F(StarEvent, EachThresholdPaysOnceEvenAcrossARestartAndAReplay) {
  Enter();
  const int coins = Wallet().Coins();
  EXPECT_FALSE(WinTask());
  EXPECT_TRUE(WinTask());
  // Each first win pays 20, and the second star's gift adds 50.
  EXPECT_EQ(Wallet().Coins(), coins + 2 * 20 + 50);

  Relaunch(1);
  Enter();
  EXPECT_EQ(Event().collectedStars, 2);
  // Names the finished task before its scene loads, making this a replay. It pays 5 instead of 20
  // and opens no gift.
  Days().playingDayID = Days().playingTaskID = 1;
  GameManagerMobile::Instance()->LoadScene("chore", false, false);
  EXPECT_FALSE(Win());
  EXPECT_EQ(Wallet().Coins(), coins + 2 * 20 + 50 + 5);

  player.Tap("OpenPlay");
  player.Wait(0.5f);
  player.Tap("Lamp");
  EXPECT_TRUE(IsShown("Lamp/Bubble"));
  player.Screenshot("star_event");
  player.Tap("AboutEvent");
  player.Screenshot("star_event_info");
  EXPECT_TRUE(IsShown("EventInfo"));
}

TEST_F(StarEvent, RunsOutInPlayOrWhileAwayAndTheNextDayOffersTheOtherPackages) {
  player.Step(2);
  // In play it runs out when its time has gone by, whatever the device's clock is set to.
  WallClock::Advance(2 * 3600);
  player.Step(3);
  EXPECT_TRUE(Event().IsEventActive());
  // One second, given in hours: still running at 0.9 and over at 1.1.
  Event().durationHours = 1.0f / 3600;
  Event().StartEvent();
  Saved().EventInfo.CompletedLevels = 1;
  player.Wait(0.9f);
  EXPECT_TRUE(Event().IsEventActive());
  player.Wait(0.2f);
  EXPECT_FALSE(Event().IsEventActive());
  // Ending clears the count and already selects package option 1 for the next event.
  EXPECT_THAT(Saved().EventInfo, testing::FieldsAre(false, 0, testing::_, 1));

  Relaunch(24);
  EXPECT_TRUE(Event().IsEventActive());
  EXPECT_TRUE(Event().reward[0].rewardOption[1].packageButton->IsActive());
  EXPECT_FALSE(Event().reward[0].rewardOption[0].packageButton->IsActive());
  Relaunch(3);
  EXPECT_FALSE(Event().IsEventActive());
  EXPECT_EQ(Saved().EventInfo.RewardOption, 0);
}

TEST_F(StarEvent, StartingOneWhileOneRunsBeginsAfresh) {
  player.Step(2);
  Event().durationHours = 1.0f / 3600;
  Event().StartEvent();
  Event().SliderAnimation();
  // Puts the device's clock past the first event's end, so the new end must be counted from the
  // present moment.
  WallClock::Advance(3600);
  Event().durationHours = 2;
  Event().StartEvent();
  EXPECT_EQ(Event().collectedStars, 0);
  EXPECT_EQ(Saved().EventInfo.EndTime, DateTime::Now().AddHours(2).ToText());
  player.Wait(1.5f);
  EXPECT_TRUE(Event().IsEventActive()) << "the end of the first is forgotten";
}

class LateStarEvent : public StarEvent {
 protected:
  // Starts at 23:00, so the event has just one hour until midnight.
  LateStarEvent() : StarEvent({2030, 3, 4, 23, 0, 0}) {}
};

TEST_F(LateStarEvent, EndsAtMidnightAndPaysItsLastGift) {
  Enter();
  EXPECT_EQ(Saved().EventInfo.EndTime, "03/05/2030 00:00:00");
  // One star short of the last gift: the win pays its 20, and the fifth star adds 200.
  Event().collectedStars = 4;
  const int coins = Wallet().Coins();
  EXPECT_TRUE(WinTask());
  EXPECT_EQ(Wallet().Coins(), coins + 20 + 200);
  // Once won and paid, the next begins.
  EXPECT_TRUE(Event().IsEventActive());
  EXPECT_EQ(Event().collectedStars, 0);
}

}  // namespace
}  // namespace game
