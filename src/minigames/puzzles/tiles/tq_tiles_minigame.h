#pragma once

#include "minigames/framework/minigame.h"
#include "minigames/framework/paths/tq_matrix.h"

namespace game {

/// Pieces are dragged from a shelf onto a square window, until they cover every tile of a path on the floor below it.
class TqTilesMinigame : public Minigame {
 public:
  /// A cell of the window.
  struct Grid {
    Ref<Object> gridObj;
    /// Its row and column.
    int m = 0, n = 0;
    bool taken = false;
  };

  struct Tile {
    /// The piece on the shelf, and the piece while it is held or placed. The latter stands on its first cell.
    Ref<Object> tile, animatedTile;
    std::optional<TqMatrix> windowPlacingMatrix;

    TqMatrix::Rows matrix;
    /// Cells are given by their index. This one lies under the shape's first row and column while the piece is placed.
    std::optional<int> target;
    std::vector<int> occupiedTiles;
  };

  std::vector<Tile> tiles;
  int windowSize = 0;
  /// Its children are the cells, row by row. The first child of each holds a green and a red glow.
  Ref<Object> gridContainer;
  /// Its children are the floor tiles, row by row, and one more.
  Ref<Object> floorGrid;
  std::vector<Ref<Collider>> pathTiles;
  std::vector<DelayedEvents> onDragStartEvents, dragGridHighlightEvents, onDragEndEvents;

  void ResetWindowTiles();
  /// For the piece that is held.
  bool CanPlaceTile(const Grid& target) const;
  /// Snaps the held piece to that cell, and shows whether it fits there.
  void SetColorOfGrid(Ref<Object> grid);

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The cells under the held piece's shape with `anchor` as its first; none for each that lies outside the window.
  std::vector<std::optional<int>> CellsUnder(const Grid& anchor) const;
  void LeaveCell();
  void SetGlow(int cell, int glow, bool on) const;
  void ClearGlow() const;

  void Select(int index, bool isOnShelf);
  Routine DragTile(bool isOnShelf);
  static void Hold(Object& piece, bool held);
  static void Shelve(const Tile& piece, bool onShelf);
  void LetGo();
  void PlaceTile(Tile& piece);
  void UnoccupieGridTiles(Tile& piece);
  bool CheckFinish() const;

  std::vector<Grid> grids;
  /// The piece that is held, or -1.
  int selectedTileId = -1;
  /// The cell that the pointer is over, and the one to which the held piece snaps.
  std::optional<int> selectedGridField, snappedField;
  RoutineHandle drag;
};

}  // namespace game
