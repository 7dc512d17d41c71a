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

/// A block of 0 counts as none.
bool Fits(const Picture& picture, const Clues& clues);

/// The picture of the first try, which lays the rows from the top and slides a block to the right whenever a column
/// objects; where several pictures fit, scenes rely on its choice. It looks at columns only loosely: where its picture
/// breaks a clue, or where it would never end, the first picture that fits is taken instead; where none fits, its own
/// picture all the same. None only where neither gives one.
std::optional<Picture> Solve(const Clues& clues);

}  // namespace game::picross
