/*
 * Plays one-stroke, flower and pest puzzles by tapping named objects, and checks that each is won
 * at the right tap and not before. The tests that play one through load a scene by name, begin the
 * minigame, then tap and wait in turn, since a tap needs time to take effect before the next. The
 * last test loads badly wired objects and reads the log instead.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

void Visit(Player& player, std::string_view dots) {
  for (const char dot : dots) {
    player.Tap(fmt::format("Figure/{}", dot));
    player.Wait(1.1f);
  }
}

TEST(OneStroke, EveryLineOnceWins) {
  Player player = Player::In("figure_skating");
  Begin(player);
  player.Tap("Reset");
  Visit(player, "EAB");
  // Of E, A and B the tap on A alone is taken, so the next string goes on from A: F, B, C and back
  // to A. A dot may thus be passed twice, a line may not.
  EXPECT_TRUE(IsShown("A/Skate")) << "no line leads to E, and the one back to B is used";
  Visit(player, "FBCA");
  player.Screenshot("figure_skating");
  Visit(player, "DCED");
  player.WaitUntil(MinigameWon);
  EXPECT_FALSE(TheMinigame()->isReset);
}

TEST(OneStroke, EveryDotOnceWinsAfterADeadEndAndAReset) {
  Player player = Player::In("constellation");
  Begin(player);
  Visit(player, "CDB");
  // The dead end has cleared the trail from A to C by itself, and isReset stays false, unlike
  // after the tap on Reset below.
  EXPECT_FALSE(IsShown("AC/Trail") || TheMinigame()->isReset);
  Visit(player, "BA");
  EXPECT_TRUE(IsShown("AB/Trail"));
  player.Tap("Reset");
  player.Wait(0.6f);
  EXPECT_TRUE(!IsShown("AB/Trail") && TheMinigame()->isReset);
  Visit(player, "CBDG");
  player.Screenshot("constellation");
  Visit(player, "HFE");
  player.WaitUntil(MinigameWon);
}

TEST(Flowers, StatesComeRoundUntilAllMatch) {
  Player player = Player::In("window_box");
  Begin(player);
  const int taps[] = {3, 6, 4, 2};
  for (int pot = 0; pot < 4; ++pot) {
    for (int tap = 0; tap < taps[pot]; ++tap) {
      EXPECT_FALSE(TheMinigame()->Finished());
      player.Wait(0.4f);
      if (pot == 3) player.Screenshot("window_box");
      // The plant to tap changes with each tap and comes round after five: the six taps on Pot1 go
      // to Plant0, 1, 2, 3, 4 and Plant0 again.
      player.Tap(fmt::format("Pot{}/Plant{}", pot, tap % 5));
    }
  }
  player.WaitUntil(MinigameWon);
}

TEST(Flowers, TheLastPestToGoWins) {
  Player player = Player::In("rose_pests");
  Begin(player);
  player.Screenshot("rose_pests");
  for (int pest = 0; pest < 7; ++pest) {
    EXPECT_FALSE(TheMinigame()->Finished());
    player.Tap(fmt::format("Pest{}", pest));
    player.Wait(0.7f);
    EXPECT_FALSE(IsShown(fmt::format("Pest{}", pest)));
  }
  player.WaitUntil(MinigameWon);
}

TEST(SkatingAndFlowers, BadWiringIsReported) {
  const Player player = Player::InYaml(R"(
- {name: Dot, TqSkatingVisitOnce: {neighbor: [{dot: ., neighbor: [{neighbor: .}]}]}}
- {name: Blank, TqSkatingVisitOnce: {}}
- use: kit/minigame
  with: {class: TqFlowers01}
  TqFlowers01: {flowers: [{flowerUpgrades: [Dot], finalFlower: Blank}]}
)");
  // One load must yield all four messages. The last is about finalFlower, which names Blank
  // although flowerUpgrades lists just Dot.
  for (const char* text :
       {"loose line at dot 0", "no token on a dot", "no dot to start from", "lacks a state of flower 0"}) {
    EXPECT_TRUE(Logged(text)) << text;
  }
}

}  // namespace
}  // namespace game
