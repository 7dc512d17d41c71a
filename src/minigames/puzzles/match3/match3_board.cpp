/*
 * Holds the layout of a match-3 board and answers questions about it without moving a token. The
 * constructor works out once, from the cells' positions, which cells are near enough to be
 * neighbours. The rules then combine these fixed lists with the tokens' current names, so they
 * follow the tokens as they move but not cells that are moved later.
 */
#include "minigames/puzzles/match3/match3_board.h"

namespace game {
namespace {

using Index = Match3Board::Index;

constexpr Index kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};
// The neighbour lists keep this order, and so FirstMove tries the swaps of a cell in it.
constexpr Index kStraight[]{kUp, kDown, kLeft, kRight};
constexpr Index kAllRound[]{kUp, {-1, -1}, {-1, 1}, kDown, {1, -1}, {1, 1}, kLeft, kRight};

}  // namespace

// There must be at least one column, as the count of cells is divided by it. On a board five wide,
// cell 13 gets row 2 and column 3.
Match3Board::Match3Board(const Slots& cells, int columns, float neighborDistance, float maxConnectionDistance)
    : rows(Count(cells) / columns), columns(columns) {
  for (int n = 0; n < rows * columns; ++n) grid.push_back({.cell = cells[n], .index = {n / columns, n % columns}});
  // Needs a pass of its own: Around looks up cells below and to the right, which are not in the
  // grid until the first loop is done.
  for (MatchGrid& entry : grid) {
    entry.neighbor = Around(entry.index, kStraight, neighborDistance);
    entry.neighborConnected = Around(entry.index, kAllRound, maxConnectionDistance);
  }
}

Match3Board::Indices Match3Board::Around(Index centre, std::span<const Index> steps, float reach) const {
  Indices found;
  for (const Index step : steps) {
    const Index next = centre + step;
    // Has must come first. On a board five wide, row 1 and column -1 would work out as cell 4, the
    // end of the row above.
    if (Has(next) && glm::distance(CellAt(centre)->Position(), CellAt(next)->Position()) <= reach)
      found.push_back(next);
  }
  return found;
}

// The view does not own its characters, so it must not be kept once the token is gone or renamed.
std::string_view Match3Board::KindAt(Index index) const {
  const Ref<Object> token = TokenAt(index);
  return token ? std::string_view(token->Name()) : std::string_view();
}

std::vector<int> Match3Board::ColumnsWithGaps() const {
  std::vector<int> found;
  for (const MatchGrid& entry : grid) {
    if (!TokenIn(entry.cell) && !Contains(found, entry.index.j)) found.push_back(entry.index.j);
  }
  // The grid is read row by row, so gaps at the top of column 4 and one row down in column 2 are
  // found as 4, 2.
  std::ranges::sort(found);
  return found;
}

void Match3Board::AddWaitingSpecials(Indices& cells) const {
  // Walks over a copy, because appending may move the list in memory, and so that an added special
  // does not free others in turn.
  for (const Index matched : Indices(cells)) {
    for (const Index next : At(matched).neighbor) {
      if (IsAtBottom(next) && IsSpecial(next) && !Contains(cells, next)) cells.push_back(next);
    }
  }
}

Match3Board::Indices Match3Board::RunThrough(Index start, int Index::* shared) const {
  Indices run{start};
  // The run grows while it is walked, which is why it goes by position: each cell found has its
  // own neighbours looked at later.
  for (size_t n = 0; n < run.size(); ++n) {
    for (const Index next : At(run[n]).neighbor) {
      if (next.*shared == start.*shared && KindAt(next) == KindAt(start) && !Contains(run, next)) run.push_back(next);
    }
  }
  return run;
}

Match3Board::Indices Match3Board::NeighborsToDestroy(Index startIndex) const {
  if (IsSpecial(startIndex)) return {};
  Indices matched;
  for (const auto shared : {&Index::i, &Index::j}) {
    const Indices run = RunThrough(startIndex, shared);
    // The start cell is in both runs. Three across and three down therefore give six entries for
    // five cells.
    if (Count(run) >= kShortestMatch) matched.insert(matched.end(), run.begin(), run.end());
  }
  AddWaitingSpecials(matched);
  return matched;
}

// Every chain of three has a middle, which has two like neighbours.
bool Match3Board::HasChain() const {
  return std::ranges::any_of(grid, [this](const MatchGrid& middle) {
    const auto isLike = [&](Index next) { return KindAt(next) == KindAt(middle.index); };
    return !IsSpecial(middle.index) && std::ranges::count_if(middle.neighborConnected, isLike) >= kShortestMatch - 1;
  });
}

bool Match3Board::MakesLine(Move move) const {
  // Reads the board as if the swap were done. Without this, a token moved to the right would find
  // itself on its left and count twice.
  const auto isLike = [&](Index index) { return KindAt(index == move.from ? move.to : index) == KindAt(move.from); };
  // Looks at most two cells away. One like token on either side gives 1 + 1 + 1 = 3, which is
  // enough.
  const auto likeTowards = [&](Index step) { return isLike(move.to + step) ? 1 + isLike(move.to + step + step) : 0; };
  return 1 + std::max(likeTowards(kUp) + likeTowards(kDown), likeTowards(kLeft) + likeTowards(kRight)) >=
         kShortestMatch;
}

std::optional<Match3Board::Move> Match3Board::FirstMove() const {
  for (const MatchGrid& entry : grid) {
    if (IsSpecial(entry.index)) continue;
    for (const Index next : entry.neighbor) {
      // Judges only the token that leaves this cell. The other token of the swap is judged when
      // the walk comes to its own cell.
      if (MakesLine({entry.index, next})) return Move{entry.index, next};
    }
  }
  return std::nullopt;
}

}  // namespace game
