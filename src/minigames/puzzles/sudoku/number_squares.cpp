#include "minigames/puzzles/sudoku/number_squares.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace game {
namespace {

using engine::Count;

constexpr int kMostSudokuAttempts = 100;
/// Visits of a cell. Presets that leave no way would otherwise keep a scene's start busy for a very long time.
constexpr int kMostLatinSteps = 1'000'000;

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

/// The cell before `cell` that the search may change, or -1.
int PreviousOpen(const std::vector<bool>& preset, int cell) {
  do --cell;
  while (cell >= 0 && preset[cell]);
  return cell;
}

}  // namespace

std::optional<NumberSquare> GenerateBlockSudoku(int blockSize) {
  std::optional<NumberSquare> square;
  for (int attempt = 0; !square && attempt < kMostSudokuAttempts; ++attempt) square = TryBlockSudoku(blockSize);
  return square;
}

// Row by row, each open cell takes a number at random from those that its row and column leave. Where none is left,
// the search goes back to the open cell before, which gives up its number for good, and everything after it starts
// afresh.
std::optional<NumberSquare> CompleteLatinSquare(NumberSquare square, int side) {
  std::vector<bool> preset;
  std::ranges::transform(square, std::back_inserter(preset), [](int number) { return number != kNoNumber; });
  std::vector<std::vector<int>> triedNumbers(square.size());
  std::vector<int> availableNumbers;
  bool backTrack = false;
  for (int cell = 0, stepsLeft = kMostLatinSteps; cell < Count(square); --stepsLeft) {
    if (stepsLeft == 0) return std::nullopt;
    if (preset[cell]) {
      ++cell;
      continue;
    }
    // After a step back the list is that cell's, less what was taken back from it.
    if (!std::exchange(backTrack, false)) availableNumbers = FreeInLines(square, side, cell, 0);
    if (!availableNumbers.empty()) {
      square[cell++] = engine::RandomElement(availableNumbers);
      continue;
    }

    cell = PreviousOpen(preset, cell);
    if (cell < 0) return std::nullopt;
    triedNumbers[cell].push_back(square[cell]);
    for (int later = cell + 1; later < Count(square); ++later) {
      if (preset[later]) continue;
      square[later] = kNoNumber;
      triedNumbers[later].clear();
    }
    availableNumbers = FreeInLines(square, side, cell, 0);
    for (const int tried : triedNumbers[cell]) std::erase(availableNumbers, tried);
    backTrack = true;
  }
  return square;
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
