#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// A grid of arrows in which the eight around one hidden cell point at it. A wrong tap deals the whole grid anew.
/// There is no finished state: the complete events close the puzzle.
class TqArrowsMinigame : public Component {
 public:
  /// As a place, columns count from 0 and rows, downwards, from 1.
  struct Cell {
    int x = 0, y = 0;

    bool operator==(const Cell&) const = default;
  };

  /// Played on the glow.
  Ref<Object> particleTemplate;
  Cell gridSize;
  /// Its children are the cells, row by row. An unturned arrow points up and to the right.
  Ref<Object> grid;
  /// Only a note for the author.
  float startingArrowAngle = 0;
  std::vector<EventToInvoke> completeEvents;
  /// With one, the correct cell gets a glowing copy when it is tapped.
  std::optional<Material> glowMaterial;

  /// None when the grid is unusable.
  Ref<Object> CorrectPiece() const { return correctPiece; }
  void OnCellClick(Ref<Object> thisPiece);
  void RandomSetCorrectPiecesPosition();

 private:
  void OnCreate() override;
  Cell DrawInteriorPlace() const;
  void RandomiseAllArrows() const;
  void SetArrowsArroundCorrectPiece(Cell place);
  Ref<Object> GetObjectFromGrid(Cell place) const { return grid->Child(place.x + gridSize.x * (place.y - 1)); }
  void Glow() const;

  Ref<Object> correctPiece;
  Cell corrcetPiecePlace;
};

}  // namespace game
