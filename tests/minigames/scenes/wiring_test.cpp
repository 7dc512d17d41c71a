/*
 * Loads small boards that each lack something they need, lets them start, and looks in the log for
 * the complaint that belongs to each.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// A board set up wrongly says so with the game's own tag, so that a designer can find it in the log.
TEST(SceneWiring, AnUnsoundBoardIsReportedWithTheGamesTag) {
  // Each message is a part of the expected line, so the wording around it may change without
  // breaking the test.
  const struct {
    const char* scene;
    const char* message;
  } boards[] = {
      {"- {use: kit/minigame, with: {class: TqBClassic02}}", "needs a layer, and a pictured cell"},
      {"- {use: kit/minigame, with: {class: TqGrowMinigame01}}", "lacks a part of its play"},
      {"- {use: kit/minigame, with: {class: TqGrowMinigame02}, TqGrowMinigame02: {sequences: [{}]}}",
       "sequence 0 needs an order"},
      {"- {name: Board, TqEgypt02Board: {}}", "has no tokens"},
      {"- {name: Board, TqEgypt02Board: {tokens: Stones}}\n- {name: Stones, children: [{name: Stone}]}", "is no token"},
      {"- {name: Jars, TqEgypt02Figurines: {coversStartingOrder: [{}], coversCorrectOrder: []}}",
       "has two orders of different lengths"},
      {"- {use: kit/minigame, with: {class: TqEgypt03}, TqEgypt03: {slotsContainer: Doors}}\n"
       "- {name: Doors, children: [{name: Door}]}",
       "has not as many slots as its solution"},
      {"- {name: Plates, Minigame_BlockController: {}}", "has no blocks"},
      {"- {name: Block, Minigame_Block: {}}", "needs a controller and a partner"},
  };
  for (const auto& board : boards) {
    // The log is emptied for each board, so that a line left by an earlier one cannot pass for its
    // own.
    ClearLog();
    Player player = Player::InYaml(board.scene, {.bare = true});
    player.Step(2);
    const std::vector<std::string> lines = LoggedLines();
    const auto line = std::ranges::find_if(
        lines, [&](const std::string& each) { return each.find(board.message) != std::string::npos; });
    // An assertion, because the next check reads through the iterator, which must not be the end.
    ASSERT_NE(line, lines.end()) << board.scene;
    // Finding both texts is not enough: the tag has to stand before the message in the same line.
    EXPECT_LT(line->find("TQ: "), line->find(board.message)) << *line;
  }
}

}  // namespace
}  // namespace game
