/*
 * Checks how energy is spent, regained, saved and shown, using two clocks: player.Wait runs the
 * game, while WallClock moves the device's time. One point returns every 120 seconds up to the
 * maximum, and time spent away is worked out from the saved moment and the seconds then left to
 * the next point. Gifts may lift the amount above the maximum, and an unlimited period suspends
 * spending.
 */
#include "engine/services/local/local_notifications.h"
#include "engine/widgets/text.h"
#include "support/town.h"

namespace game {
namespace {

class EnergyTest : public support::Town {
 protected:
  static const Text& Label(const std::string& path) { return *support::Find<Text>("Map/Counters/Energy/" + path); }

  // Moves only the device's clock between leaving and returning, so whatever is gained comes from
  // counting the absence.
  void LeaveFor(double seconds) {
    player.Minimise(true);
    WallClock::Advance(seconds);
    player.Minimise(false);
  }
};

TEST_F(EnergyTest, ComesBackPointByPointEvenWhileTheGameStandsStill) {
  Energy().UseEnergy(2);
  player.Wait(10.5f);
  EXPECT_EQ(Label("Amount").text, "98 / 100");
  EXPECT_THAT(Label("Timer/Left").text, testing::AnyOf("01:50", "01:51"));
  Time::SetScale(0);
  // At scale 0 the recharge still runs: 10.5 + 113 = 123.5 seconds, just past the first point at
  // 120.
  player.Wait(113);
  EXPECT_EQ(Saved().Energy.Current, 99);
  Time::SetScale(1);
  player.Wait(250);
  EXPECT_EQ(Energy().CurrentEnergy(), 100);
  EXPECT_FALSE(Label("Timer/Left").Enabled());

  Energy().AddEnergy(30);
  EXPECT_EQ(Label("Amount").text, "130 / 100");
  Energy().UseEnergy(500);
  EXPECT_EQ(Energy().CurrentEnergy(), 0);
}

TEST_F(EnergyTest, AnAbsenceBringsItsPointsUpToTheMaximum) {
  const struct {
    // With 40 seconds left to the next point, 280 seconds bring points at 40, 160 and 280, and a
    // full 120 remains. A day away stops at 100. A clock set back by 1000 brings nothing and
    // leaves 40 + 1000 = 1040, which is 80 beyond eight whole periods.
    int away, points, toNext;
  } absences[] = {{30, 0, 10}, {100, 1, 60}, {280, 3, 120}, {86'400, 50, 120}, {-1000, 0, 80}};
  for (const auto& [away, points, toNext] : absences) {
    Saved().Energy = {.Current = 50, .Max = 100, .LastCounted = DateTime::Now().ToText(), .RemainingToNext = 40};
    WallClock::Set(DateTime::Parse(Saved().Energy.LastCounted)->AddSeconds(away));
    Energy().LoadData();
    EXPECT_EQ(Energy().CurrentEnergy(), 50 + points) << away;
    EXPECT_EQ(Energy().RemainingTimeSeconds(), toNext) << away;
  }
  // Dates that cannot be read count as no absence and no unlimited period.
  Saved().Energy = {.Current = 50, .Max = 100, .EnergyEndTime = "soon", .LastCounted = "once", .RemainingToNext = 40};
  Energy().LoadData();
  EXPECT_EQ(Energy().CurrentEnergy(), 50);
  EXPECT_FALSE(Energy().HaveInfiniteEnergy());
}

TEST_F(EnergyTest, CountsAPauseAndARestartOnceEach) {
  Energy().UseEnergy(20);
  // From 80, points at 120 and 240 seconds give 82 with 60 left. The relaunch 0.1 hours later adds
  // 360 seconds, with points at 60, 180 and 300, giving 85. The last relaunch must not count them
  // again.
  LeaveFor(300);
  EXPECT_EQ(Energy().CurrentEnergy(), 82);
  Relaunch(0.1);
  EXPECT_EQ(Energy().CurrentEnergy(), 85);
  Relaunch();
  EXPECT_EQ(Energy().CurrentEnergy(), 85);
}

TEST_F(EnergyTest, APauseThatEndsOnAPointLeavesTheNextOneDueAtOnce) {
  Energy().UseEnergy(20);
  player.Wait(2);
  // Two points come with the return, and the third falls due that very second.
  LeaveFor(Energy().RemainingTimeSeconds() + 120);
  // 80 and two for the absence make 82; the third point makes 83 and starts a new count of 120.
  player.Wait(1.5f);
  EXPECT_EQ(Energy().CurrentEnergy(), 83);
  EXPECT_GE(Energy().RemainingTimeSeconds(), 119);
}

TEST_F(EnergyTest, LeavingSchedulesOneNoticeForWhenItIsFull) {
  LeaveFor(1);
  EXPECT_TRUE(LocalNotifications::Entries().empty());
  Energy().UseEnergy(3);
  // Leaving twice must replace the notice, not add a second. Three missing points take 3 * 120 =
  // 360 seconds, and filling up removes the notice.
  LeaveFor(0);
  LeaveFor(0);
  ASSERT_EQ(LocalNotifications::Entries().size(), 1u);
  EXPECT_EQ(LocalNotifications::Entries()[0].title, "Energy Recharged!");
  EXPECT_NEAR(DateTime::Now().SecondsUntil(LocalNotifications::Entries()[0].fireTime), 360, 3);
  Energy().AddEnergy(3);
  EXPECT_TRUE(LocalNotifications::Entries().empty());
}

TEST_F(EnergyTest, AnUnlimitedPeriodIsFreeKeepsTheSurplusAddsUpAndOutlastsARestart) {
  Energy().AddEnergy(20);
  Energy().AddEnergyForTime(24);
  Energy().AddEnergyForTime(2);
  // The periods add up to 26 hours, and a negative one is ignored.
  Energy().AddEnergyForTime(-5);
  EXPECT_TRUE(Energy().CanPlayMinigame());
  Energy().UseEnergy(50);
  EXPECT_EQ(Energy().CurrentEnergy(), 120);
  EXPECT_THAT(Label("Timer/Unlimited").text, testing::StartsWith("25:59:5"));
  EXPECT_FALSE(Label("Amount").Enabled());
  Enter();
  player.Screenshot("unlimited_energy");

  Relaunch(25.99);
  EXPECT_TRUE(Energy().HaveInfiniteEnergy());
  player.Wait(40);
  EXPECT_TRUE(Label("Amount").Enabled() && !Label("Timer/Unlimited").Enabled());
  // Outside the period this call also takes the 10 a game costs, which turns the kept 120 into
  // 110.
  EXPECT_TRUE(Energy().CanPlayMinigame());
  EXPECT_EQ(Energy().CurrentEnergy(), 110);
}

TEST_F(EnergyTest, MoreRoomChangesOnlyTheMaximumSoAnAbsenceCountsFromTheLastChange) {
  Energy().UseEnergy(1);
  const records::Energy before = Saved().Energy;
  WallClock::Advance(600);
  Energy().ExpandMaxEnergy(10);
  EXPECT_EQ(Label("Amount").text, "99 / 110");
  EXPECT_EQ(Saved().Energy.Max, 110);
  EXPECT_EQ(std::tie(Saved().Energy.Current, Saved().Energy.LastCounted, Saved().Energy.RemainingToNext),
            std::tie(before.Current, before.LastCounted, before.RemainingToNext));
  // 600 seconds since the last change bring five points, 99 + 5 = 104. Had the expansion moved
  // LastCounted, they would be lost.
  Energy().LoadData();
  EXPECT_EQ(Energy().CurrentEnergy(), 104);
}

TEST_F(EnergyTest, TheCountdownHidesWhileFullAndShowsOnlyWhenSpentFromFull) {
  EXPECT_FALSE(Label("Timer/Left").Enabled());
  Energy().UseEnergy(1);
  player.Step(2);
  EXPECT_TRUE(Label("Timer/Left").Enabled());
  EXPECT_EQ(Label("Timer/Left").text, "02:00");

  // Room made during an unlimited period leaves it hidden after the period, though the energy comes back.
  Energy().AddEnergyForTime(0.01f);
  Energy().ExpandMaxEnergy(10);
  player.Wait(40);
  EXPECT_FALSE(Energy().HaveInfiniteEnergy());
  EXPECT_TRUE(Energy().IsRechargingEnergy());
  EXPECT_FALSE(Label("Timer/Left").Enabled());
}

TEST_F(EnergyTest, ANewGameEndsTheUnlimitedPeriodAndBeginsFullAtTheMaximumReached) {
  Energy().ExpandMaxEnergy(10);
  Energy().AddEnergyForTime(2);
  XmlLoader::Instance()->CreateLocalSave();
  // The new save is full at the expanded maximum, 100 + 10. Spending 10 from it then works, which
  // shows that the unlimited period is gone.
  EXPECT_EQ(std::pair(Saved().Energy.Current, Saved().Energy.Max), std::pair(110, 110));
  Wallet().LoadData();
  Energy().UseEnergy(10);
  EXPECT_EQ(Label("Amount").text, "100 / 110");
  EXPECT_TRUE(Label("Amount").Enabled());
}

}  // namespace
}  // namespace game
