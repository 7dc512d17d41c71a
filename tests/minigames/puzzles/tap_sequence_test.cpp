/*
 * Plays the bell tune once through to a win, then shows that a wrong bell throws away the progress
 * made so far.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

const std::vector<const char*> kTune{"Gold", "Gold", "Blue", "Red", "Red", "Red", "Green"};

TEST(BellTune, RingingItWins) {
  Player player = Player::In("bell_tune");
  player.Screenshot("bell_tune-rule");
  Begin(player);
  player.Screenshot("bell_tune");
  for (const char* bell : kTune) player.Tap(bell);
  player.WaitUntil(MinigameWon);
  player.WaitFor("Claim");
  player.Screenshot("bell_tune-won");
}

TEST(BellTune, AWrongBellStartsItOver) {
  const std::vector<std::vector<const char*>> falseStarts{
      {"Gold", "Blue"}, {"Gold", "Gold", "Gold"}, {"Gold", "Gold", "Blue", "Gold"}};
  for (const auto& falseStart : falseStarts) {
    Player player = Player::In("bell_tune");
    Begin(player);
    for (const char* bell : falseStart) player.Tap(bell);
    // After three Golds these five bells make the full tune out of the latest seven taps, and they
    // still must not win: progress restarts at a wrong bell and is not matched against recent
    // taps. If the third Gold were merely ignored, they would win as well.
    for (const char* bell : std::span(kTune).subspan(2)) player.Tap(bell);
    EXPECT_FALSE(TheMinigame()->Finished());
    for (const char* bell : kTune) player.Tap(bell);
    EXPECT_TRUE(TheMinigame()->Finished());
  }
}

}  // namespace
}  // namespace game
