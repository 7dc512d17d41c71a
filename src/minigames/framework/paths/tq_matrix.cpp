/*
 * Turns a string of digits into a square grid of noughts and ones, built anew at each GetMatrix,
 * and prints the grid last built.
 */
#include "minigames/framework/paths/tq_matrix.h"

namespace game {

DESCRIBE_RECORD(TqMatrix, FIELDS(matrixString, matrixSize));

const TqMatrix::Rows& TqMatrix::GetMatrix() {
  const int size = std::max(matrixSize, 0);
  matrix = Rows(size, std::vector<int>(size));
  std::string_view rest = matrixString;
  for (std::vector<int>& row : *matrix) {
    for (int& cell : row) {
      // Skips a single line feed before a cell, so "10", a line feed and "01" fill a square of two
      // as 1 0 and 0 1.
      if (rest.starts_with('\n')) rest.remove_prefix(1);
      if (rest.empty()) return *matrix;
      cell = rest.front() >= '1' && rest.front() <= '9' ? 1 : 0;
      rest.remove_prefix(1);
    }
  }
  return *matrix;
}

std::string TqMatrix::ToString() const {
  if (!matrix) return "not set";
  std::string text;
  for (const std::vector<int>& row : *matrix) {
    for (const int cell : row) text += fmt::format("{} ", cell);
    text += '\n';
  }
  return text;
}

}  // namespace game
