// Playing by swapping neighbours into lines.
#include "interaction/hints/hint_list.h"
#include "minigames/puzzles/match3/match3_minigame.h"

namespace game {
namespace {

void AddLines(const Match3Board& board, Match3Board::Index through, Match3Board::Indices& cells) {
  std::ranges::copy(board.NeighborsToDestroy(through), std::back_inserter(cells));
}

}  // namespace

// The rows decide first, so a diagonal drag swaps up or down.
void Match3Minigame::SwapTowards(Index entered) {
  const Index pressed = *std::exchange(indexOfDragged, std::nullopt);
  const int down = Clamp(entered.i - pressed.i, -1, 1);
  const Index indexToSwitchWith = pressed + Index{down, down == 0 ? Clamp(entered.j - pressed.j, -1, 1) : 0};
  StartRoutine(Swap(pressed, indexToSwitchWith));
}

Routine Match3Minigame::Swap(Index index1, Index index2) {
  canSwap = false;
  co_await Exchange(index1, index2);
  Match3Board::Indices matched;
  for (const Index index : {index1, index2}) AddLines(board, index, matched);
  if (!matched.empty()) {
    StartRoutine(DestroyTokens(std::move(matched)));
    co_return;
  }
  co_await Exchange(index1, index2);
  canSwap = true;
}

Routine Match3Minigame::Exchange(Index index1, Index index2) const {
  const Slots pair{board.CellAt(index1), board.CellAt(index2)};
  CycleTokens(pair);
  return SettleTokens(pair,
                      glm::distance(board.TokenAt(index1)->Position(), board.TokenAt(index2)->Position()) / swapSpeed);
}

bool Match3Minigame::DestroyAllMatches() {
  Match3Board::Indices matched;
  for (const Match3Board::MatchGrid& entry : board.Grid()) AddLines(board, entry.index, matched);
  if (matched.empty()) return false;
  StartRoutine(DestroyTokens(std::move(matched)));
  return true;
}

// A line that is there already reads as a move too, and sets off a cascade in place of a hint.
bool Match3Minigame::OfferMove() {
  const std::optional<Match3Board::Move> move = board.FirstMove();
  if (move && !DestroyAllMatches() && HintList::GetList()) {
    HintList::GetList()->AddToHintObject(
        {.obj = board.CellAt(move->from), .targeting = true, .targetName = board.CellAt(move->to)->Name()});
  }
  return move.has_value();
}

// A shuffle leaves the hinted move behind, so its hint goes; a destruction warns of every cell that had none.
void Match3Minigame::WithdrawHints() const {
  const Ref<HintList> hints = HintList::GetList();
  if (type != MatchType::Swap || !hints) return;
  for (const Match3Board::MatchGrid& entry : board.Grid()) {
    if (hints->InList(entry.cell)) hints->RemoveFromHint(entry.cell);
  }
}

}  // namespace game
