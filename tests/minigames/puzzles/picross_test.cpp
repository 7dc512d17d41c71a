/*
 * Checks the picross puzzle from two sides: by tapping stitches in a scene, and by handing clues
 * straight to the solver. The scene tests read the state from the sprite of a cell and the colour
 * of a clue. The solver tests use random pictures to show that a solution is found, and fixed
 * clues to pin down exactly which picture comes back.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "minigames/puzzles/picross/picross_solver.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

void Stitch(Player& player, const std::vector<std::string>& rows) {
  // Cells are named by row and column from 0. Rows may be short or empty, so "" leaves a row
  // alone, and tapping a sewn cell again takes its stitch out.
  for (int row = 0; row < Count(rows); ++row) {
    for (int col = 0; col < Count(rows[row]); ++col) {
      if (rows[row][col] == 'x') player.Tap(fmt::format("[{},{}]", row, col));
    }
  }
  player.Step(2);
}

std::string LookOf(const char* cell) { return Find<SpriteRenderer>(cell)->sprite->Name(); }
bool IsRed(const char* clue) { return Find<WorldText>(clue)->color.r > 0.5f; }

TEST(CrossStitch, TheHeartWinsOnceTheStrayStitchIsGone) {
  Player player = Player::In("cross_stitch");
  Begin(player);
  Stitch(player, {"xxx.xx.", "xxxxxxx", "xxxxxxx", ".xxxxx.", "..xxx.."});
  // The stitch at [0,0] does not belong to the heart and makes both its row and its column too
  // long, while row 1 is right.
  EXPECT_TRUE(IsRed("Row0") && IsRed("Column0") && !IsRed("Row1"));
  player.Screenshot("cross_stitch");
  // This is the last stitch of the heart, but the stray one still keeps the game from being won.
  player.Tap("[5,3]");
  player.Step(2);
  EXPECT_FALSE(TheMinigame()->Finished());
  Stitch(player, {"x"});
  EXPECT_FALSE(IsRed("Row0"));
  player.WaitUntil(MinigameWon);
}

TEST(CrossStitch, AFinishedLineRefusesTapsUntilAReset) {
  Player player = Player::In("cross_stitch");
  Begin(player);
  Stitch(player, {".xx.xx.", "", "", "", "", "xx"});
  EXPECT_FALSE(player.CanTap("[0,1]"));
  // The first tap is refused because row 0 is finished. While that refusal shows, the other two
  // are ignored as well: afterwards [1,0] is still empty and [0,1] still done, so no reset took
  // place.
  for (const char* target : {"[0,0]", "[1,0]", "Reset"}) player.Tap(target);
  EXPECT_EQ(LookOf("[0,0]"), "refused");
  player.Wait(1.5f);
  EXPECT_EQ(LookOf("[0,0]") + LookOf("[1,0]") + LookOf("[0,1]"), "spareemptydone");

  player.Tap("Reset");
  Stitch(player, {"xx"});
  EXPECT_TRUE(TheMinigame()->isReset && !IsRed("Row5"));
  EXPECT_EQ(LookOf("[0,0]") + LookOf("[0,1]") + LookOf("[0,2]"), "sewnsewnempty");
}

picross::Clues CluesOfRandomPicture(int height, int width) {
  picross::Clues clues{std::vector<picross::Clue>(height), std::vector<picross::Clue>(width)};
  picross::Picture filled(height, std::vector<bool>(width));
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      if (RandomInt(0, 5) < 2) continue;
      filled[row][col] = true;
      // A filled cell opens a new run if the one before it is blank or missing, and then adds 1 to
      // the run it belongs to. The row x.xx gives 1, 2, and a blank line gives no numbers.
      if (col == 0 || !filled[row][col - 1]) clues.rows[row].push_back(0);
      if (row == 0 || !filled[row - 1][col]) clues.columns[col].push_back(0);
      ++clues.rows[row].back();
      ++clues.columns[col].back();
    }
  }
  return clues;
}

TEST(Picross, EverySolvablePuzzleGetsAPictureThatFits) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    SeedRandom(seed);
    const int height = RandomInt(1, 9);
    const picross::Clues clues = CluesOfRandomPicture(height, RandomInt(1, 9));
    const auto picture = picross::Solve(clues);
    // The picture is tested against the clues and not against the one drawn, since several
    // pictures can share the same clues.
    EXPECT_TRUE(picture && picross::Fits(*picture, clues)) << seed;
  }
}

/// Rows of "x" and ".", split by "|".
picross::Picture PictureOf(std::string_view rows) {
  // Starts with one row, and each bar opens the next, so "xx|.." gives two rows of two cells.
  picross::Picture picture(1);
  for (const char cell : rows) {
    if (cell == '|') picture.emplace_back();
    if (cell != '|') picture.back().push_back(cell == 'x');
  }
  return picture;
}

TEST(Picross, ThePictureIsTheSlidingSearchesUnlessItBreaksTheCluesOrNeverEnds) {
  const struct {
    picross::Clues clues;
    std::optional<std::string_view> picture;
  } cases[] = {
      // Two pictures fit; the search that slides blocks to the right takes its own, not the first one row by row.
      {{{{2}, {1}, {1, 1}, {1}, {1}}, {{3}, {1, 1}, {1, 1}}}, ".xx|x..|x.x|x..|.x."},
      // It settles on .x.|x..|xxx, whose third column is not 1 1.
      {{{{1}, {1}, {3}}, {{2}, {1}, {1, 1}}}, "..x|x..|xxx"},
      // It would slide for ever.
      {{{{1}, {1}, {2}, {1}}, {{2}, {3}}}, ".x|.x|xx|x."},
      // No picture fits, and it stops at the first pass.
      {{{{2}, {}}, {{2}, {}}}, "xx|.."},
      {{{{1}}, {{0}}}, "x"},
      {{{{3}}, {{1}, {2}}}, std::nullopt},
      {{{{-1}}, {{-1}}}, "."},
  };
  for (const auto& [clues, picture] : cases) {
    // An empty optional expects no picture at all, as with a run of 3 in a row of two cells. That
    // differs from the cases where a picture comes back although it does not fit.
    const std::optional<picross::Picture> expected = picture ? std::optional(PictureOf(*picture)) : std::nullopt;
    EXPECT_EQ(picross::Solve(clues), expected) << (picture ? *picture : "none");
  }
}

// A run of 2 cannot fit in the single column. The cell exists and can be tapped, but it stays
// without a sprite.
TEST(Picross, CluesThatGiveNoPictureAreReportedAndTakeNoTaps) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Puzzle
    PicrossMinigame: {startPosition: ., cellSize: 1, default: stitch/empty, correct: stitch/sewn, rowNumbers: [{number: [2]}], colNumbers: [{number: [1]}]}
)",
                                 {.bare = true});
  player.Step(2);
  player.Tap("[0,0]");
  EXPECT_TRUE(Logged("no picture fits"));
  EXPECT_FALSE(Find<SpriteRenderer>("[0,0]")->sprite);
}

}  // namespace
}  // namespace game
