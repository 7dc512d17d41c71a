/*
 * Drags window pieces from the shelf onto a board and checks which sunny tiles they cover. The
 * fixture starts the minigame before each test, and a piece is found under Shelf or Placed
 * according to where it lies. Put ends with a step, so the board has taken in the drop before
 * anything is checked.
 */
#include "minigames/puzzles/tiles/tq_tiles_minigame.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

class SunnyFloor : public testing::Test {
 protected:
  SunnyFloor() { Begin(player); }

  // Columns run to the right from x = -3.9 and rows downwards from y = 2, so Cell(4, 2) is at
  // (-1.9, -2). Glows and suns use one running number instead, five to a row: row 4, column 0 is
  // 20.
  static Target Cell(int row, int column) { return Target::AtWorld({-3.9f + static_cast<float>(column), 2 - row, 0}); }
  static bool Glows(int cell, int glow) { return IsShown(fmt::format("Pane{}/Glows/Glow{}", cell, glow)); }

  void Put(const Target& piece, const Target& place) {
    player.Drag(piece, place);
    player.Step();
  }

  Player player = Player::In("sunny_floor");
};

TEST_F(SunnyFloor, CoveringEverySunnyTileWins) {
  player.Screenshot("sunny_floor");
  Put("Shelf/hook", Cell(0, 0));
  Put("Shelf/tee", Cell(0, 1));
  Put("Shelf/plank", Cell(4, 0));
  // The plank is three tiles long. Moved from column 0 to column 2 it covers 22 to 24, so the sun
  // on 20 comes back.
  Put("Placed/plank", Cell(4, 2));
  EXPECT_TRUE(IsShown("sun20") && !IsShown("sun24"));
  Put("Shelf/block", Cell(3, 0));
  EXPECT_FALSE(TheMinigame()->Finished());
  Put("Shelf/step", Cell(2, 2));
  player.WaitUntil(MinigameWon);
}

TEST_F(SunnyFloor, APieceThatDoesNotFitGoesBackAndTheResetClearsTheBoard) {
  Put("Shelf/block", Cell(1, 1));
  player.Press("Shelf/tee");
  player.MoveTo(Cell(0, 0));
  player.Step();
  player.Screenshot("sunny_floor-drag");
  // The tee would cover 0, 1, 2 and 6, and the block already lies on 6. Glow1 therefore marks the
  // whole shape as not fitting, even tile 0, which is free.
  EXPECT_TRUE(Glows(0, 1) && Glows(6, 1));
  player.MoveTo(Cell(3, 0));
  EXPECT_TRUE(Glows(21, 0) && !Glows(21, 1) && !Glows(0, 1));
  player.MoveTo(Cell(3, 3));
  player.Release();
  player.Step();
  EXPECT_TRUE(IsShown("Shelf/tee") && !IsShown("Placed/tee"));

  const Vec3 place = FindObject("Placed/block")->Position();
  // A placed piece that is refused returns to its last place on the board, not to the shelf, so
  // sun12 stays covered.
  for (const Target& refused : {Cell(4, 4), Cell(2, 7)}) {
    Put("Placed/block", refused);
    EXPECT_EQ(FindObject("Placed/block")->Position(), place);
    EXPECT_FALSE(IsShown("sun12"));
  }
  player.Tap("Reset");
  EXPECT_TRUE(TheMinigame()->isReset && IsShown("Shelf/block") && IsShown("sun12"));
}

TEST_F(SunnyFloor, AResetDuringADragEndsItWithThePieceOnTheShelf) {
  player.Press("Shelf/hook");
  player.MoveTo(Cell(0, 0));
  player.Step();
  // The pointer is still down over a place where the hook would fit. The release that follows must
  // not put it there.
  Find<TqTilesMinigame>("Minigame")->ResetWindowTiles();
  player.Release();
  player.Step();
  EXPECT_TRUE(IsShown("Shelf/hook") && !IsShown("Placed/hook"));
}

}  // namespace
}  // namespace game
