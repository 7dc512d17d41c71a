// Random solutions for the two sudokus. A square is a list of its cells, row by row.
#pragma once

#include <optional>
#include <vector>

namespace game {

using NumberSquare = std::vector<int>;

/// The numbers from 1, once in each row, column and block. None when the search gives up.
std::optional<NumberSquare> GenerateBlockSudoku(int blockSize);

inline constexpr int kNoNumber = -1;

/// Fills the cells of `preset` that hold kNoNumber with the numbers from 0, once in each row and column, row by row
/// with a draw for each cell. None when the search finds no way.
std::optional<NumberSquare> CompleteLatinSquare(NumberSquare preset, int side);

/// Tosses a coin for each of `cells`, pass after pass, until `wanted` of them or all have been picked.
std::vector<int> PickByCoinToss(std::vector<int> cells, float wanted);

}  // namespace game
