// Finds the picture that a picross puzzle's clues describe.
#pragma once

#include <optional>
#include <vector>

namespace game::picross {

/// The lengths of a line's filled blocks, in order.
using Clue = std::vector<int>;
/// Which cells are filled, row by row.
using Picture = std::vector<std::vector<bool>>;

struct Clues {
  std::vector<Clue> rows, columns;
};

bool Fits(const Picture& picture, const Clues& clues);

/// None when no picture fits. Where several do, always the same one.
std::optional<Picture> Solve(const Clues& clues);

}  // namespace game::picross
