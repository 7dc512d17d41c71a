#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// Tiles on a grid with gaps. A drag slides a tile into a gap beside it, and a tap turns it.
class TqSlidePuzzle : public Component {
 public:
  struct Slot {
    Ref<Object> Tile() const { return TokenIn(slot); }
    float TileAngle() const { return Tile() ? Tile()->Angles().z : 0; }
    bool IsCorrect() const { return Tile() == correctTile && TileAngle() == correctAngle; }

    Ref<Object> slot;
    /// None where the gap belongs.
    Ref<Object> correctTile;
    float correctAngle = 0;
    /// The tile the cell held at the start, where the reset puts it back.
    Ref<Object> startingTile;
    /// The cell's place in the grid, worked out at the start.
    int row = 0, col = 0;
  };

  int col = 4;
  bool canPlay = false;
  /// Covers the board during a move.
  Ref<Collider> blocker;
  float rotationTime = 0;
  float rotationAngle = 0;
  float movementTime = 0;
  /// Row by row, `col` to a row.
  std::vector<Slot> grid;
  std::shared_ptr<AudioClip> slideSound, rotateSound;
  std::vector<DelayedEvents> onFinish, onReset;

  void CanPlay(bool val) { canPlay = val; }
  /// The tiles go back to their cells, but stay turned as they are.
  void ResetPuzzle();

 private:
  void OnStart() override;

  bool TakesInput() const { return canClick && canPlay; }
  /// Side by side in a row or a column; never across the end of a row.
  static bool AreNeighbours(const Slot& a, const Slot& b) {
    return (a.row == b.row && std::abs(a.col - b.col) < 2) || (a.col == b.col && std::abs(a.row - b.row) <= 1);
  }
  void Press(int cell);
  void Enter(int cell);
  void Turn(int cell);
  Routine Slide(int from, int to);
  Routine Move(Routine motion);
  /// The puzzle's own blocker, and with `Cover` the camera's too.
  void SetBlocker(bool on) const;
  void Cover(bool on) const;
  void WinCheck();

  Ref<TqSound> tqSound;
  Slots cells;
  bool canClick = false, won = false;
  /// A press stays armed, even after the release, until the pointer enters a cell.
  bool isDragging = false;
  /// The cell of the last press.
  int startIndex = -1;
};

DESCRIBE_RECORD(TqSlidePuzzle::Slot, FIELDS(slot, correctTile, correctAngle, startingTile, row, col));
DESCRIBE(TqSlidePuzzle, Component,
         FIELDS(col, canPlay, blocker, rotationTime, rotationAngle, movementTime, grid, slideSound, rotateSound,
                onFinish, onReset),
         ACTIONS(CanPlay, ResetPuzzle));

namespace {

/// A slide of no time still brings the tile to the middle of its new cell, where it is counted.
constexpr Pace kSlidePace{.endOfFrame = true};
/// A turn of no time leaves the tile as it is.
constexpr Pace kTurnPace{.endOfFrame = true, .skipInstant = true};

}  // namespace

void TqSlidePuzzle::OnStart() {
  if (col <= 0) return LogError("TQ: {} has {} columns", Whereabouts(), col);
  for (int i = 0; i < Count(grid); ++i) {
    Slot& cell = grid[i];
    cell.row = i / col;
    cell.col = i % col;
    cell.startingTile = cell.Tile();
    cells.push_back(cell.slot);
  }
  OnPointerEach(*this, cells, PointerEvent::Click, [this](int cell) { Turn(cell); });
  OnPointerEach(*this, cells, PointerEvent::Down, [this](int cell) { Press(cell); });
  OnPointerEach(*this, cells, PointerEvent::Enter, [this](int cell) { Enter(cell); });
  if (blocker) blocker->SetEnabled(false);
  canClick = true;
  tqSound = AddEffectsSound(*this);
}

void TqSlidePuzzle::Press(int cell) {
  if (!TakesInput()) return;
  startIndex = cell;
  isDragging = true;
}

void TqSlidePuzzle::Enter(int cell) {
  // Once it is won, a press that was still armed slides nothing.
  if (!isDragging || won) return;
  canClick = false;
  isDragging = false;
  SetBlocker(true);
  if (cell == startIndex) {
    SetBlocker(false);
    canClick = true;
    return;
  }
  StartRoutine(Slide(startIndex, cell));
}

Routine TqSlidePuzzle::Slide(int from, int to) {
  const Ref<Object> tile = grid[from].Tile();
  if (grid[to].Tile() || !tile) {
    SetBlocker(false);
    canClick = true;
    co_return;
  }
  BlockInput(true);
  if (AreNeighbours(grid[from], grid[to])) {
    tqSound->PlayAudio(slideSound);
    PutToken(tile, cells[to]);
    co_await GlideLocal(tile, Vec3(0), movementTime, kSlidePace);
  }
  Cover(false);
  WinCheck();
}

void TqSlidePuzzle::Turn(int cell) {
  const Ref<Object> tile = grid[cell].Tile();
  if (!TakesInput() || !tile) return;
  tqSound->PlayAudio(rotateSound);
  StartRoutine(Move(TurnTo(tile, tile->WorldRotation() * Rotation::AboutZ(rotationAngle), rotationTime, kTurnPace)));
}

Routine TqSlidePuzzle::Move(Routine motion) {
  canClick = false;
  Cover(true);
  co_await motion;
  Cover(false);
  WinCheck();
}

void TqSlidePuzzle::SetBlocker(bool on) const {
  if (blocker) blocker->SetEnabled(on);
}

void TqSlidePuzzle::Cover(bool on) const {
  SetBlocker(on);
  BlockInput(on);
}

void TqSlidePuzzle::WinCheck() {
  won = std::ranges::all_of(grid, &Slot::IsCorrect);
  canClick = !won;
  if (won) RunEvents(onFinish);
}

void TqSlidePuzzle::ResetPuzzle() {
  if (!TakesInput()) return;
  MarkReset();
  RunEvents(onReset);
  for (const Slot& cell : grid) {
    if (!cell.startingTile) continue;
    PutToken(cell.startingTile, cell.slot);
    cell.startingTile->SetLocalPosition(Vec3(0));
  }
}

}  // namespace game
