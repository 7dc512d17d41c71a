#pragma once

#include "core/game.h"

namespace game {

/// Scales its active children to one size and lays them out in rows from its upper left corner. A child stands on the
/// lower left corner of its cell.
class TqUiGrid : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  /// It also becomes as wide as its parent and as high as its rows.
  bool setContentSize = false;
  Padding padding;
  Vec2 cellSize{0}, spacing{0};
  /// Columns; 0 for a single row.
  int constraintCount = 0;

  void UpdateGridContent() const;

 private:
  void OnEnable() override { UpdateGridContent(); }
  void FitRows(int rows) const;
};

}  // namespace game
