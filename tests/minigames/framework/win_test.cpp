/*
 * Wins or skips the same chore under different task numbers and checks what follows: task state,
 * coins, level, achievements, reported events and the panel. The day and the task must be set
 * before the scene loads, since the reward goes by them. Wallet and save carry over between the
 * rounds of a test, so the rows of a table depend on the rows above them.
 */
#include "engine/services/local/local_analytics.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame_ui.h"
#include "support/menus.h"
#include "support/minigames.h"
#include "support/town.h"

namespace game {
namespace {

using namespace support;
using enum LevelsController::TaskState;

class Wins : public Town {
 protected:
  Wins() {
    Enter();
    Wallet().SetSkip(9);
  }

  // ValidateTask takes the task first and the day second, the reverse of Play. The IDs must name a
  // task that exists, since the result is a reference.
  static TaskData& Task() { return *Days().ValidateTask(Days().playingTaskID, Days().playingDayID); }

  /// Straight from one run of the chore to the next, without a claim in between.
  void Play(int day, int task) {
    Days().playingDayID = day;
    Days().playingTaskID = task;
    GameManagerMobile::Instance()->LoadScene("chore", false, false);
    Arrive(player, "chore");
    player.Step(3);
  }

  void Finish(bool skip) {
    if (skip) TapSoon(player, "SkipButton");
    TapSoon(player, skip ? "ConfirmSkip/Sheet/Yes" : "Goal");
    player.WaitUntil(MinigameWon);
  }
};

TEST_F(Wins, PayByTheTasksHistoryAndCountOnlyTheFirstOnTheMap) {
  struct Round {
    bool skip;
    LevelsController::TaskState after;
    int coins;
    bool isReplay;
  };
  Days().ValidateTask(3, 2)->taskState = unlocked;
  const int level = Wallet().Level();
  // A first skip pays 15, and a first real win pays 60 even after a skip. A round that adds
  // nothing new to the task's state is a replay and pays 12. The last row shows that a skip does
  // not turn done back into skipped.
  for (const Round& round :
       {Round{true, skipped, 15, false}, Round{true, skipped, 12, true}, Round{false, done, 60, false},
        Round{false, done, 12, true}, Round{true, done, 12, true}}) {
    Play(2, 3);
    TheMinigame()->mapEventsToTrigger = {"Gate"};
    const int coins = Wallet().Coins();
    Finish(round.skip);
    player.WaitFor("Won/Sheet/Claim");
    EXPECT_EQ(Task().taskState, round.after);
    EXPECT_EQ(Wallet().Coins() - coins, round.coins);
    // The label counts up, so it can be compared only now that Claim is there.
    EXPECT_EQ(MinigameUI::Instance()->coinsText->text, std::to_string(round.coins));
    EXPECT_EQ(TheMinigame()->isReplay, round.isReplay);
  }
  // Five rounds each named Gate, yet it is listed once.
  EXPECT_THAT(*GameManagerMobile::mapEventsToTrigger, testing::ElementsAre("Gate"));

  Relaunch();
  EXPECT_EQ(Wallet().Level(), level + 1);
  EXPECT_EQ(Saved().DaysSys.Tasks.Task.at(4).TaskState, done);
}

TEST_F(Wins, CountAsQuickOncePerTaskAndAsCleanOnlyWithAnUnusedReset) {
  struct Round {
    int task;
    bool skip, hasReset, usesReset;
    double seconds;
    int quick, clean;
  };
  // The last two numbers are running totals. A skip counts for neither, 61 s is too slow and 55 s
  // is quick enough. The third row leaves the reset unused but is not clean, as the task was
  // already won in the second. Task 4 has no reset, so it cannot count as clean.
  for (const Round& round : {Round{3, true, true, false, 0, 0, 0}, Round{3, false, true, true, 61, 0, 0},
                             Round{3, false, true, false, 55, 1, 0}, Round{3, false, true, false, 0, 1, 0},
                             Round{4, false, false, false, 0, 2, 0}, Round{5, false, true, false, 61, 2, 1}}) {
    Play(2, round.task);
    TheMinigame()->hasReset = round.hasReset;
    if (round.usesReset) MarkReset();
    WallClock::Advance(round.seconds);
    Finish(round.skip);
    EXPECT_EQ(Saved().Achievement.FinishedInLessThanMinute, round.quick);
    EXPECT_EQ(Saved().Achievement.CompletedMgWithouReset, round.clean);
  }
}

TEST_F(Wins, AnnounceAnAchievementClearOfTheirPanel) {
  Play(2, 3);
  Finish(false);
  // Both must be up at the same moment, or there would be no overlap to check.
  player.WaitUntil([] { return IsShown("Unlocked") && IsShown("Won/Sheet/Claim"); });
  ExpectClearOf(player, "Unlocked", {"Won/Sheet", "Controls/Skip", "Controls/Hint"});
}

TEST_F(Wins, AreReportedOnlyForTheCurrentTaskAndPayNothingForAnUnknownOne) {
  const int coins = Wallet().Coins();
  Play(2, 99);
  Finish(false);
  player.Step(3);
  EXPECT_TRUE(IsShown("Won/Sheet/Claim"));
  EXPECT_EQ(Wallet().Coins(), coins);

  Play(1, 1);
  Finish(false);
  std::vector<std::string> reported = LocalAnalytics::Events();
  std::erase_if(reported, [](const std::string& event) { return !event.starts_with("level_"); });
  // The run of the unknown task has left no level event behind.
  EXPECT_THAT(reported, testing::ElementsAre("level_start_1_1", "level_end_1_1"));
}

TEST_F(Wins, WaitForThePauseMenuAndThenCountTheCoinsUp) {
  Play(2, 3);
  player.Tap("Goal");
  player.PressKey(Key::escape);
  player.Wait(2);
  EXPECT_TRUE(MinigameWon());
  EXPECT_FALSE(IsShown("Won"));
  TapSoon(player, "Menu/Continue");

  std::vector<int> counts;
  player.WaitUntil([&] {
    // Sampling while the panel is up records the climb. A value near 30, half of the 60 paid,
    // shows that the label passes through the middle instead of jumping; frames may miss 30
    // itself, hence the margin.
    if (IsShown("Won")) counts.push_back(std::stoi(MinigameUI::Instance()->coinsText->text));
    return IsShown("Won/Sheet/Claim");
  });
  EXPECT_TRUE(std::ranges::is_sorted(counts));
  EXPECT_THAT(counts, testing::AllOf(testing::Contains(0), testing::Contains(testing::AnyOf(29, 30, 31))));
  EXPECT_EQ(counts.back(), 60);
}

}  // namespace
}  // namespace game
