/*
 * Plays a sliding puzzle in which a drag moves a tile into the gap and a tap turns it. The fixture
 * drives a whole scene of three columns and two rows and reads the board as a string, one
 * character for each cell. TwoCells builds the smallest possible board, where the times can be set
 * to show what happens during a turn or when a move takes no time at all.
 */
#include "engine/physics/collider.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

class SlidingGarden : public testing::Test {
 protected:
  // Read by cell: tile 3 lies in cell 0, tile 0 in cell 1, and the gap is cell 4.
  static constexpr std::string_view kScrambled = "3021-4";

  SlidingGarden() { Begin(player); }

  static Ref<Object> Cell(int index) { return FindObject(fmt::format("Cell{}", index)); }

  /// The number of each cell's tile, and "-" for the gap.
  static std::string Board() {
    std::string board;
    // Only the last character of a tile's name is taken, so the numbers must have one digit.
    for (int i = 0; i < 6; ++i) board += Cell(i)->ChildCount() > 0 ? Cell(i)->Child(0)->Name().back() : '-';
    return board;
  }

  /// In one leap, so that no cell between them is entered.
  void Slide(int from, int to) {
    player.Drag(Cell(from), Cell(to), 1);
    player.Wait(0.3f);
  }

  void Turn(int cell) {
    player.Tap(Cell(cell));
    player.Wait(0.3f);
  }

  Player player = Player::In("sliding_garden");
};

TEST_F(SlidingGarden, EveryTileInItsCellAndUprightWinsAndEndsThePlay) {
  player.Screenshot("sliding_garden");
  // From 3021-4 the slides give 302-14, -02314, 0-2314, 0123-4 and 01234-. Each one starts beside
  // the gap that the slide before it left.
  for (const auto& [from, to] : {std::pair{3, 4}, {0, 3}, {1, 0}, {4, 1}, {5, 4}}) Slide(from, to);
  // Only these two tiles still lie a quarter turn off, so the second turn is the one that wins.
  for (const int cell : {2, 4}) Turn(cell);
  EXPECT_EQ(Board(), "01234-");
  EXPECT_FALSE(IsShown("LastTile"));

  // The press of the winning turn is still armed when the pointer reaches the gap.
  player.Tap(Cell(4));
  player.MoveTo(Cell(5));
  player.Wait(0.2f);
  // Once solved, the board takes neither a drag nor a reset, even before the win is announced.
  Slide(4, 5);
  player.Tap("Reset");
  EXPECT_EQ(Board(), "01234-");
  player.WaitUntil(MinigameWon);
}

TEST_F(SlidingGarden, ATileSlidesOnlyIntoAGapBesideIt) {
  // One slide for each reason to refuse: the gap lies diagonally, the target is taken, and the
  // start is the gap itself.
  for (const auto& [from, to] : {std::pair{0, 4}, {0, 1}, {4, 1}}) Slide(from, to);
  EXPECT_EQ(Board(), kScrambled);
  Slide(3, 4);
  Slide(2, 3);
  EXPECT_EQ(Board(), "302-14") << "the end of a row is not beside the start of the next";
}

TEST_F(SlidingGarden, TheResetRestoresThePlacesButNotTheTurns) {
  // Tile 0 goes from cell 1 to cell 4 and is turned once there, from 0 to 270. The reset returns
  // it to cell 1 but leaves it at 270.
  Slide(1, 4);
  Turn(4);
  player.Tap("Reset");
  EXPECT_EQ(Board(), kScrambled);
  EXPECT_EQ(FindObject("Tile0")->LocalPosition(), Vec3(0));
  EXPECT_EQ(FindObject("Tile0")->Angles().z, 270);
  EXPECT_TRUE(TheMinigame()->isReset);
}

/// Two cells, the second of which is where the tile belongs, upright. In a minigame, the camera has a blocker and the
/// finish is run.
Player TwoCells(float seconds, std::string_view tileIn = "Cell0", bool inMinigame = false) {
  constexpr std::string_view kTile = "{name: Tile, SpriteRenderer: {sprite: shapes/square}}";
  // The arguments are numbered because the seconds are used twice, and doubled braces come out as
  // single ones. The tile goes into just one of the two cells; the other gets an empty list.
  return Player::InYaml(
      fmt::format(R"(
  - {3}
  - name: Board
    AnimationEditor: {{}}
    TqSlidePuzzle:
      col: 2
      canPlay: true
      grid: [{{slot: Cell0}}, {{slot: Cell1, correctTile: Tile}}]
      blocker: Cover
      rotationAngle: 90
      rotationTime: {0}
      movementTime: {0}
      onFinish: [{{call: AnimationEditor.Log, with: solved}}]
  - {{name: Cell0, BoxCollider: {{size: [2, 2]}}, children: [{1}]}}
  - {{name: Cell1, position: [2, 0], BoxCollider: {{size: [2, 2]}}, children: [{2}]}}
  - {{name: Cover, position: [1, 3], BoxCollider: {{size: [4, 2]}}}}
)",
                  seconds, tileIn == "Cell0" ? kTile : "", tileIn == "Cell1" ? kTile : "",
                  inMinigame ? "{use: kit/minigame, Minigame: {showDescription: false}}" : "use: kit/camera"),
      {.bare = true});
}

// A turn takes a second here, so after one step the tile is already a child of the new cell while
// its angle is still between 0 and 90. Both movements must then run to their end.
TEST(SlidePuzzle, AnArmedPressSlidesIntoAGapEvenWhileItsTileTurns) {
  Player player = TwoCells(1);
  player.Step(2);
  player.Tap("Cell0");
  player.MoveTo("Cell1");
  player.Step();
  const Ref<Object> tile = FindObject("Cell1/Tile");
  ASSERT_TRUE(tile);
  EXPECT_GT(tile->Angles().z, 0);
  EXPECT_LT(tile->Angles().z, 90);
  player.Wait(1.2f);
  EXPECT_EQ(tile->LocalPosition(), Vec3(0));
}

TEST(SlidePuzzle, ATurnOfNoTimeLeavesTheTileAsItIsThenFreesTheBoardAndTestsForTheWin) {
  for (const std::string cell : {"Cell0", "Cell1"}) {
    SCOPED_TRACE(cell);
    // The first pass also logs a solution, which would otherwise be counted in the second.
    ClearLog();
    const bool solved = cell == "Cell1";
    Player player = TwoCells(0, cell, true);
    player.Step(2);
    const Ref<Object> tile = FindObject(cell + "/Tile");
    player.Tap(cell);
    player.Step(2);
    EXPECT_EQ(tile->Angles().z, 0);
    EXPECT_FALSE(Find<Collider>("Cover")->Enabled());
    EXPECT_EQ(Logged("solved"), solved);

    // The camera's blocker is down too, so the tile slides; but once solved, nothing does.
    const std::string other = solved ? "Cell0" : "Cell1";
    player.Drag(cell, other, 1);
    player.Step(2);
    EXPECT_EQ(tile->Parent(), FindObject(solved ? cell : other));
    EXPECT_EQ(tile->LocalPosition(), Vec3(0)) << "a move of no time ends in the middle of its new cell";
    // In Cell1 the tap alone solves the board and the drag adds nothing. From Cell0 it is the drag
    // that brings the tile home and solves it.
    EXPECT_EQ(TimesLogged("solved"), 1);
  }
}

}  // namespace
}  // namespace game
