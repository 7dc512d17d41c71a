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
  };

  /// Row by row, `col` to a row.
  std::vector<Slot> grid;
  int col = 4;
  bool canPlay = false;
  /// Covers the board during a move.
  Ref<Collider> blocker;
  float rotationAngle = 0;
  float rotationTime = 0, movementTime = 0;
  std::shared_ptr<AudioClip> slideSound, rotateSound;
  std::vector<DelayedEvents> onFinish, onReset;

  void CanPlay(bool val) { canPlay = val; }
  /// The tiles go back to their cells, but stay turned as they are.
  void ResetPuzzle();

 private:
  void OnStart() override;

  bool TakesInput() const { return canClick && canPlay; }
  bool AreNeighbours(int a, int b) const { return std::abs(a / col - b / col) + std::abs(a % col - b % col) == 1; }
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
  Arrangement startingTiles;
  bool canClick = false, won = false;
  /// The cell of a press. It stays armed, even after the release, until the pointer enters a cell.
  std::optional<int> startIndex;
};

DESCRIBE_RECORD(TqSlidePuzzle::Slot, FIELDS(slot, correctTile, correctAngle));
DESCRIBE(TqSlidePuzzle, Component,
         FIELDS(grid, col, canPlay, blocker, rotationAngle, rotationTime, movementTime, slideSound, rotateSound,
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
  for (const Slot& cell : grid) cells.push_back(cell.slot);
  startingTiles.Remember(cells);
  OnPointerEach(*this, cells, PointerEvent::Click, [this](int cell) { Turn(cell); });
  OnPointerEach(*this, cells, PointerEvent::Down, [this](int cell) { Press(cell); });
  OnPointerEach(*this, cells, PointerEvent::Enter, [this](int cell) { Enter(cell); });
  if (blocker) blocker->SetEnabled(false);
  canClick = true;
  tqSound = AddEffectsSound(*this);
}

void TqSlidePuzzle::Press(int cell) {
  if (TakesInput()) startIndex = cell;
}

void TqSlidePuzzle::Enter(int cell) {
  // Once it is won, a press that was still armed slides nothing.
  if (!startIndex || won) return;
  const int from = *std::exchange(startIndex, std::nullopt);
  canClick = false;
  SetBlocker(true);
  if (cell == from) {
    SetBlocker(false);
    canClick = true;
    return;
  }
  StartRoutine(Slide(from, cell));
}

Routine TqSlidePuzzle::Slide(int from, int to) {
  const Ref<Object> tile = grid[from].Tile();
  if (grid[to].Tile() || !tile) {
    SetBlocker(false);
    canClick = true;
    co_return;
  }
  BlockInput(true);
  if (AreNeighbours(from, to)) {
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
  startingTiles.Restore(Vec3(0));
}

}  // namespace game
