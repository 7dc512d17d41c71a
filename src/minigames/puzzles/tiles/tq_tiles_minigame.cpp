/*
 * Runs a drag puzzle in which shaped pieces cover cells of a square window. OnStart builds the
 * cell list and wires the pointer; Select then starts DragTile, which follows the pointer, tests
 * the drop and ends in PlaceTile or a return to the start. Entering and leaving cells updates
 * selectedGridField, which decides the drop, and snappedField, which decides where the held piece
 * is drawn. One piece is held at a time, and selectedTileId must stay set until the drop is
 * settled, because the fit tests read the shape through it.
 */
#include "minigames/puzzles/tiles/tq_tiles_minigame.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr int kHeldOrders = 20;
constexpr float kHeldScale = 0.8f;
// Child indexes of the two glows under a cell's first child.
constexpr int kGreenGlow = 0, kRedGlow = 1;

}  // namespace

DESCRIBE_RECORD(TqTilesMinigame::Tile, FIELDS(tile, animatedTile, windowPlacingMatrix));
DESCRIBE(TqTilesMinigame, Minigame,
         FIELDS(tiles, windowSize, gridContainer, floorGrid, pathTiles, onDragStartEvents, dragGridHighlightEvents,
                onDragEndEvents),
         ACTIONS(ResetWindowTiles, SetColorOfGrid));

void TqTilesMinigame::OnCreate() {
  // The window stays hidden until Select shows it for a drag; LetGo hides it again.
  SetActiveIfSet(gridContainer, false);
  if (isMain) Minigame::OnCreate();
}

void TqTilesMinigame::OnStart() {
  const int cellCount = windowSize * windowSize;
  if (windowSize < 1 || !gridContainer || !floorGrid || gridContainer->ChildCount() < cellCount ||
      floorGrid->ChildCount() < cellCount) {
    // After this error no cell is stored and no pointer event is wired, so no piece can be picked
    // up.
    return LogError("TQ: {} needs a cell and a floor tile for each place of its window", Whereabouts());
  }
  for (int cell = 0; cell < cellCount; ++cell)
    grids.push_back({gridContainer->Child(cell), cell / windowSize, cell % windowSize});
  const auto enterCell = [this](int cell) {
    selectedGridField = cell;
    SetColorOfGrid(grids[cell].gridObj);
  };
  OnPointerEach(*this, grids, PointerEvent::Enter, enterCell, &Grid::gridObj);
  OnPointerEach(*this, grids, PointerEvent::Exit, [this](int) { LeaveCell(); }, &Grid::gridObj);

  for (Tile& piece : tiles) {
    if (piece.windowPlacingMatrix) piece.matrix = piece.windowPlacingMatrix->GetMatrix();
  }
  // The flag records where the drag began, so that a failed drop can show the shelf piece again or
  // leave the placed one out.
  OnPointerEach(*this, tiles, PointerEvent::Down, [this](int index) { Select(index, true); }, &Tile::tile);
  OnPointerEach(*this, tiles, PointerEvent::Down, [this](int index) { Select(index, false); }, &Tile::animatedTile);
}

// Where a piece fits

std::vector<std::optional<int>> TqTilesMinigame::CellsUnder(const Grid& anchor) const {
  const TqMatrix::Rows& shape = tiles.at(selectedTileId).matrix;
  std::vector<std::optional<int>> under;
  for (int i = 0; i < Count(shape); ++i) {
    for (int j = 0; j < Count(shape[i]); ++j) {
      if (shape[i][j] != 1) continue;
      const int row = anchor.m + i, column = anchor.n + j;
      // Rows and columns are tested apart because the index alone would wrap: in a window of 4, a
      // shape of two cells side by side anchored at row 1, column 3 covers cell 7 and then column
      // 4, which would come out as 8, the start of row 2.
      under.push_back(row < windowSize && column < windowSize ? std::optional(row * windowSize + column)
                                                              : std::nullopt);
    }
  }
  return under;
}

bool TqTilesMinigame::CanPlaceTile(const Grid& target) const {
  // The anchor must be free even when the shape has no 1 in its first place and so does not cover
  // it.
  if (selectedTileId < 0 || target.taken) return false;
  return std::ranges::all_of(CellsUnder(target),
                             [this](std::optional<int> cell) { return cell && !grids[*cell].taken; });
}

void TqTilesMinigame::SetColorOfGrid(Ref<Object> grid) {
  const auto anchor = std::ranges::find(grids, grid, &Grid::gridObj);
  if (selectedTileId < 0 || anchor == grids.end()) return;
  // The piece snaps here whether or not it fits; the glow tells the player which.
  snappedField = static_cast<int>(anchor - grids.begin());
  ClearGlow();
  const std::vector<std::optional<int>> under = CellsUnder(*anchor);
  for (const std::optional<int> scanned : under) {
    const bool fits = scanned && !grids[*scanned].taken;
    for (const std::optional<int> cell : under) {
      // One cell that is taken or outside turns on red for every covered cell within the window,
      // and ends the scan.
      if (cell) SetGlow(*cell, fits ? kGreenGlow : kRedGlow, true);
    }
    if (!fits) return;
  }
}

// A finger that lifts also leaves its cell, which must still take the drop.
void TqTilesMinigame::LeaveCell() {
  if (Input::IsHeld()) selectedGridField.reset();
  snappedField.reset();
  ClearGlow();
}

void TqTilesMinigame::SetGlow(int cell, int glow, bool on) const {
  const Object& field = *grids[cell].gridObj;
  if (field.ChildCount() > 0 && field.Child(0)->ChildCount() > glow) field.Child(0)->Child(glow)->SetActive(on);
}

void TqTilesMinigame::ClearGlow() const {
  for (int cell = 0; cell < Count(grids); ++cell) {
    for (const int glow : {kGreenGlow, kRedGlow}) SetGlow(cell, glow, false);
  }
}

// Dragging

void TqTilesMinigame::Select(int index, bool isOnShelf) {
  // A running drag blocks a second one, which would overwrite selectedTileId under the first.
  if (finished || drag || !tiles[index].tile || !tiles[index].animatedTile) return;
  selectedTileId = index;
  gridContainer->SetActive(true);
  RunEvents(onDragStartEvents);
  drag = StartRoutine(DragTile(isOnShelf));
}

Routine TqTilesMinigame::DragTile(bool isOnShelf) {
  Tile& piece = tiles[selectedTileId];
  const Ref<Object> tileToDrag = piece.animatedTile;
  const Vec3 startPos = tileToDrag->Position();
  Shelve(piece, false);
  // The piece gives up its own cells before any fit test, so it can be moved by one cell and
  // overlap its old place.
  UnoccupieGridTiles(piece);
  Hold(*tileToDrag, true);

  std::optional<int> dragLastSelectedField = selectedGridField;
  while (Input::IsHeld()) {
    // Stores the current cell each frame and runs the events only when it differs from that of the
    // frame before. The drop below uses this stored cell.
    if (std::exchange(dragLastSelectedField, selectedGridField) != selectedGridField)
      RunEvents(dragGridHighlightEvents);
    const Vec2 place = snappedField ? grids[*snappedField].gridObj->Position() : Pointer::WorldPoint();
    tileToDrag->SetPosition(WithZ(place, startPos.z));
    co_await EndOfFrame();
  }

  if (dragLastSelectedField && CanPlaceTile(grids[*dragLastSelectedField])) {
    piece.target = dragLastSelectedField;
  } else {
    tileToDrag->SetPosition(startPos);
    Shelve(piece, isOnShelf);
  }
  // After a failed drop, target still names the old place of a piece that was lying in the window,
  // so its cells are covered again. A piece from the shelf has no target and covers nothing.
  if (piece.target) PlaceTile(piece);
  RunEvents(onDragEndEvents);
  LetGo();
}

// Its collider is off meanwhile, so that the cells under it hear of the pointer.
void TqTilesMinigame::Hold(Object& piece, bool held) {
  SetColliderEnabled(&piece, !held);
  piece.SetLocalScale(Vec3(held ? kHeldScale : 1));
  // The order is shifted, not set, so each hold needs exactly one release to bring it back.
  if (const auto renderer = piece.Get<SpriteRenderer>()) renderer->order += held ? kHeldOrders : -kHeldOrders;
}

void TqTilesMinigame::Shelve(const Tile& piece, bool onShelf) {
  SetActiveIfSet(piece.tile, onShelf);
  SetActiveIfSet(piece.animatedTile, !onShelf);
}

void TqTilesMinigame::LetGo() {
  // With nothing held this does nothing, which lets ResetWindowTiles call it at any time and keeps
  // the sorting order from being lowered twice.
  if (selectedTileId < 0) return;
  Hold(*tiles[std::exchange(selectedTileId, -1)].animatedTile, false);
  selectedGridField = snappedField = std::nullopt;
  gridContainer->SetActive(false);
  ClearGlow();
}

// Covering

void TqTilesMinigame::PlaceTile(Tile& piece) {
  for (const std::optional<int> cell : CellsUnder(grids[*piece.target])) {
    // value() relies on the target having passed CanPlaceTile, which rules out cells outside the
    // window.
    grids[piece.occupiedTiles.emplace_back(cell.value())].taken = true;
    floorGrid->Child(*cell)->SetActive(false);
  }
  if (!CheckFinish()) return;
  RunEvents(onFinishEvents);
  SetFinished(true);
}

void TqTilesMinigame::UnoccupieGridTiles(Tile& piece) {
  // Emptying the list while walking its old content makes a second call harmless, as there is
  // nothing left to free.
  for (const int cell : std::exchange(piece.occupiedTiles, {})) {
    grids[cell].taken = false;
    floorGrid->Child(cell)->SetActive(true);
  }
}

bool TqTilesMinigame::CheckFinish() const {
  return std::ranges::all_of(pathTiles, [this](const Ref<Collider>& floorTile) {
    const int cell = IndexOf(floorGrid->Children(), ObjectOf(floorTile));
    // A path tile whose index has no cell, such as a surplus child of the floor, counts as
    // uncovered.
    return HasIndex(grids, cell) && grids[cell].taken;
  });
}

void TqTilesMinigame::ResetWindowTiles() {
  if (finished) return;
  isReset = true;
  // The drag is stopped before LetGo, which then does the clean-up that the routine no longer
  // reaches.
  drag.Stop();
  LetGo();
  for (Tile& piece : tiles) {
    Shelve(piece, true);
    piece.target.reset();
    UnoccupieGridTiles(piece);
  }
}

}  // namespace game
