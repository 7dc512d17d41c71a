/*
 * Handles the press on a coin and leaves the judging to SkipMinigame. Presses on a covered coin,
 * or while a pair is being looked at, are ignored before the shared counter moves.
 */
#include "desktop/ui/pairs/minigame_item.h"

#include "desktop/ui/pairs/skip_minigame.h"
#include "interaction/items/item_visibility.h"

namespace game {

DESCRIBE(MinigameItem, Component);

void MinigameItem::OnCreate() { game = ComponentOf<SkipMinigame>(FindObject("SkipMinigame")); }

void MinigameItem::OnPointerDown() {
  const auto visibility = game ? ComponentOf<ItemVisibility>(game->Items) : nullptr;
  if (!visibility || !visibility->CheckCoinVisibility(Name(), game->coinSize) || *SkipMinigame::locked) return;
  const Ref<Object> coin = &Owner();
  game->FlipCoin(coin, true);
  // From 0, the first coin makes the counter 1 and is remembered; the second makes it 2 and is
  // compared. Pressing the same coin twice turns it back.
  if (++*SkipMinigame::counter % 2 == 1) {
    SkipMinigame::previousItemClicked = coin;
  } else if (*SkipMinigame::previousItemClicked == coin) {
    game->FlipCoin(coin, false);
  } else {
    game->CheckPair(coin, *SkipMinigame::previousItemClicked);
    game->CheckIfFinished(coin);
  }
}

}  // namespace game
