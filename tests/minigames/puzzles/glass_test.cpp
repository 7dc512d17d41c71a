/*
 * Tries the pairs of letters on the pane one after another and checks that each wrong cut is taken
 * back and that the cut between K and L wins.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

TEST(BubblePane, OnlyOneCutSharesTheBubblesEvenly) {
  Player player = Player::In("bubble_pane");
  Begin(player);
  const std::string letters = "LARKHOWS";
  const auto tap = [&](char letter) { player.Tap(fmt::format("Letters/{}", letter)); };
  for (size_t first = 0; first < letters.size(); ++first) {
    // Starting at first gives each pair once, and each letter once with itself, which draws no
    // line. The winning pair is left out, as it would end the game early.
    for (const char second : letters.substr(first)) {
      if (letters[first] == 'L' && second == 'K') continue;
      tap(letters[first]);
      tap(second);
      ASSERT_EQ(IsShown("Line"), second != letters[first]);
      if (second == letters[first]) continue;
      if (letters[first] == 'A' && second == 'O') player.Screenshot("bubble_pane");
      tap('H');  // Ignored while the line shows.
      player.Wait(0.85f);
      ASSERT_TRUE(IsShown("Letters") && !IsShown("Line"));
    }
  }
  // Tapped in the reverse of the order skipped above, so the direction of the cut does not matter.
  tap('K');
  tap('L');
  EXPECT_FALSE(IsShown("Letters"));
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
