#pragma once

#include <span>

#include "minigames/framework/chores/tokens.h"

namespace game {

/// The cells of a match-3 board, and the rules that only look at them. A cell's token is its first child, and a
/// token's kind is its name.
class Match3Board {
 public:
  /// Row from the top, and column.
  struct Index {
    int i = -1, j = -1;

    Index operator+(Index step) const { return {i + step.i, j + step.j}; }
    bool operator==(const Index&) const = default;
  };
  using Indices = std::vector<Index>;

  struct MatchGrid {
    Ref<Object> cell;
    Index index;
    /// Up, down, left and right, where they are near enough for a line.
    Indices neighbor;
    /// Of all eight, those near enough for a chain.
    Indices neighborConnected;
  };

  struct Move {
    Index from, to;
  };

  static constexpr int kShortestMatch = 3;

  Match3Board() = default;
  /// The cells come row by row; those that do not fill a last row are left out.
  Match3Board(const Slots& cells, int columns, float neighborDistance, float maxConnectionDistance);

  /// These never match. They leave the bottom row with a match beside them.
  std::vector<std::string> specialKinds;

  /// In row order.
  const std::vector<MatchGrid>& Grid() const { return grid; }
  const Ref<Object>& CellAt(Index index) const { return At(index).cell; }
  Ref<Object> TokenAt(Index index) const { return Has(index) ? TokenIn(CellAt(index)) : nullptr; }
  /// Empty for an empty cell, and outside the board.
  std::string_view KindAt(Index index) const;
  bool IsSpecial(Index index) const { return Contains(specialKinds, KindAt(index)); }
  bool IsAtBottom(Index index) const { return index.i == rows - 1; }

  /// From left to right.
  std::vector<int> ColumnsWithGaps() const;
  /// Appends the special tokens that wait beside these cells, each once.
  void AddWaitingSpecials(Indices& cells) const;
  /// The row and the column of like tokens through a cell, where long enough, with the specials that they free.
  Indices NeighborsToDestroy(Index startIndex) const;
  /// Whether three like tokens can be chained.
  bool HasChain() const;
  /// The first swap, in row order, that makes a line.
  std::optional<Move> FirstMove() const;

 private:
  bool Has(Index index) const { return index.i >= 0 && index.i < rows && index.j >= 0 && index.j < columns; }
  const MatchGrid& At(Index index) const { return grid.at(index.i * columns + index.j); }
  Indices Around(Index centre, std::span<const Index> steps, float reach) const;
  Indices RunThrough(Index start, int Index::* shared) const;
  bool MakesLine(Move move) const;

  std::vector<MatchGrid> grid;
  int rows = 0, columns = 0;
};

}  // namespace game
