/*
 * Swaps two tapped pieces among their siblings and finishes the minigame once all are in place. A
 * tap enlarges its piece; when CountTap reports a pair, Swap locks the pieces, waits, exchanges
 * their places, restores their sizes and checks the whole order.
 */
#include "minigames/puzzles/pairs/minigame_order.h"

#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr float kSwapSeconds = 0.6f;
constexpr float kSelectedScale = 1.1f;

// The name's last character is read as a digit, counted from 0: "Piece3" belongs at sibling index
// 3.
bool IsInPlace(const Ref<Object>& piece) {
  return !piece->Name().empty() && piece->Name().back() - '0' == piece->SiblingIndex();
}

}  // namespace

DESCRIBE(MinigameOrder, Minigame, FIELDS(Items, numberOfPieces), ACTIONS(CheckIfFinished));
DESCRIBE(OrderItem, Component);

Routine MinigameOrder::Swap(Ref<Object> item, Ref<Object> previousItem) {
  BlockInput(true);
  locked = true;
  co_await Seconds(kSwapSeconds);
  locked = false;
  BlockInput(false);
  // A piece may be gone after the wait. The lock and the input are released above, so that this
  // exit leaves neither blocked.
  if (!item || !previousItem) co_return;

  const int place = item->SiblingIndex();
  item->SetSiblingIndex(previousItem->SiblingIndex());
  previousItem->SetSiblingIndex(place);
  item->SetLocalScale(Vec3(1));
  previousItem->SetLocalScale(Vec3(1));
  CheckIfFinished(item);
}

void MinigameOrder::CheckIfFinished(Ref<Object> /*item*/) {
  if (!Items) return LogError("TQ: {} has no Items", Whereabouts());
  if (std::ranges::all_of(Items->Children(), IsInPlace)) SetFinished(true);
}

void OrderItem::OnPointerDown() {
  if (!game || *MinigameOrder::locked) return;
  Owner().SetLocalScale(Vec3(kSelectedScale));
  if (MinigameOrder::CountTap(&Owner())) game->CheckPair(&Owner(), *MinigameOrder::previousItemClicked);
}

}  // namespace game
