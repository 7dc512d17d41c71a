#include "minigames/puzzles/sudoku/number_squares.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace game {
namespace {

using engine::Count;

constexpr int kMostSudokuAttempts = 100;
constexpr int kMostLatinSteps = 200'000;

/// The numbers from `first` that the cell's row and column do not hold yet.
std::vector<int> FreeInLines(const NumberSquare& square, int side, int cell, int first) {
  std::vector<int> free(side);
  std::iota(free.begin(), free.end(), first);
  for (int i = 0; i < side; ++i) {
    std::erase(free, square[cell / side * side + i]);
    std::erase(free, square[i * side + cell % side]);
  }
  return free;
}

// A cell never forgets a number that was taken back from it, but heeds that only when the search steps back onto it. So
// a dead end is left quickly, at the price of sometimes falling off the first cell.
std::optional<NumberSquare> TryBlockSudoku(int blockSize) {
  const int side = blockSize * blockSize;
  NumberSquare square(static_cast<size_t>(side) * side);
  std::vector<std::vector<int>> triedNumbers(square.size());
  for (int cell = 0; cell < Count(square);) {
    if (cell < 0) return std::nullopt;
    const int takenBack = std::exchange(square[cell], 0);
    std::vector<int> availableNumbers = FreeInLines(square, side, cell, 1);
    const int corner = cell / side / blockSize * blockSize * side + cell % side / blockSize * blockSize;
    for (int i = 0; i < side; ++i) std::erase(availableNumbers, square[corner + i / blockSize * side + i % blockSize]);
    if (takenBack != 0) {
      triedNumbers[cell].push_back(takenBack);
      for (const int tried : triedNumbers[cell]) std::erase(availableNumbers, tried);
    }

    if (availableNumbers.empty()) {
      --cell;
    } else {
      square[cell++] = engine::RandomElement(availableNumbers);
    }
  }
  return square;
}

bool FillLatinFrom(int cell, NumberSquare& square, int side, int& stepsLeft) {
  while (cell < Count(square) && square[cell] != kNoNumber) ++cell;
  if (cell == Count(square)) return true;
  std::vector<int> availableNumbers = FreeInLines(square, side, cell, 0);
  engine::Shuffle(availableNumbers);
  for (const int number : availableNumbers) {
    square[cell] = number;
    if (--stepsLeft > 0 && FillLatinFrom(cell + 1, square, side, stepsLeft)) return true;
  }
  square[cell] = kNoNumber;
  return false;
}

}  // namespace

std::optional<NumberSquare> GenerateBlockSudoku(int blockSize) {
  std::optional<NumberSquare> square;
  for (int attempt = 0; !square && attempt < kMostSudokuAttempts; ++attempt) square = TryBlockSudoku(blockSize);
  return square;
}

std::optional<NumberSquare> CompleteLatinSquare(NumberSquare preset, int side) {
  int stepsLeft = kMostLatinSteps;
  if (!FillLatinFrom(0, preset, side, stepsLeft)) return std::nullopt;
  return preset;
}

std::vector<int> PickByCoinToss(std::vector<int> cells, float wanted) {
  std::vector<int> picked;
  const auto count = [&] { return static_cast<float>(picked.size()); };
  while (!cells.empty() && count() < wanted) {
    for (const int cell : std::exchange(cells, {})) {
      (engine::RandomInt(0, 2) == 1 ? picked : cells).push_back(cell);
      if (count() == wanted) return picked;
    }
  }
  return picked;
}

}  // namespace game
