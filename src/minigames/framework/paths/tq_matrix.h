#pragma once

#include "core/game.h"

namespace game {

/// A square of noughts and ones, written in a scene as rows of digits with a line feed between them.
struct TqMatrix {
  using Rows = std::vector<std::vector<int>>;

  /// "1" to "9" give 1; any other character, and the end of the text, give 0.
  std::string matrixString;
  int matrixSize = 0;
  /// As GetMatrix last built it.
  std::optional<Rows> matrix;

  const Rows& GetMatrix();
  std::string ToString() const;
};

}  // namespace game
