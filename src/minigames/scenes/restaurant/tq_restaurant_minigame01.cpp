/*
 * Stacks layers from the inventory into a burger and compares the names used so far with the
 * chosen recipe after each one. TargetFound locks the items and starts MoveToBurger, which flies
 * the layer and hands over to TestOrder; that finishes the game, resets it or unlocks the items
 * for the next layer. `usedItemNames` is the stack from the bottom up, and its size picks the
 * curve and sorting order of the next layer. `canReset` is true only between a tested, unfinished
 * stack and the next layer.
 */
#include "minigames/scenes/restaurant/tq_restaurant_minigame01.h"

#include "core/launch/game_manager_mobile.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/minigame_ui.h"
#include "minigames/scenes/placement/inventory_chores.h"
#include "minigames/scenes/restaurant/serving.h"

namespace game {

using Burger = TqRestaurantMinigame01;

DESCRIBE_RECORD(Burger::ItemsOrder, FIELDS(item, bezier, animationTime, onTargetFound, onPlace, onReturnToHand));
DESCRIBE_RECORD(Burger::CorrectOrder, FIELDS(correctItemOrder, onInstructionSelect));
DESCRIBE(TqRestaurantMinigame01, Minigame,
         FIELDS(canChoseInstruction, items, instruction, restartButton, onWrongOrder, onReset),
         ACTIONS(SelectInstruction, ResetMinigame));

Routine Burger::StartSetup() {
  // The bar is emptied while the scene is being set up.
  co_await Until([] { return MinigameUI::Instance() && !GameManagerMobile::IsLoadingScene(); });
  for (ItemsOrder& each : items) {
    each.obj = each.bezier.empty() || !each.bezier[0] ? nullptr : each.bezier[0]->target;
    const Ref<SpriteRenderer> layer = ComponentOf<SpriteRenderer>(each.obj);
    if (!layer || !each.item || instruction.empty())
      co_return LogError("TQ: {} lacks a recipe, an item or a layer", Whereabouts());
    each.startPosition = each.obj->Position();
    // Ends as the highest order among the layers: 3, 4 and 7 give 7, and the stack is then drawn
    // at 7, 8, 9 and so on, each layer over the one before.
    startingLayer = std::max(startingLayer, layer->order);
  }
  dummyHint = Object::Create("DummyHint");
  dummyHint->SetActive(false);
  CollectItems();
  // An index that is already set is kept. The first choice does not reset anything.
  if (instructionChosed < 0) SelectInstruction(0);
}

void Burger::CollectItems() {
  std::vector<Ref<ItemBehaviour>> things;
  for (const ItemsOrder& each : items) things.push_back(each.item);
  while (!things.empty()) {
    // Draws without putting back, so the items reach the inventory in random order, each entry
    // once.
    const int drawn = RandomInt(0, Count(things));
    things[drawn]->Owner().SetActive(false);
    HandOut(things[drawn]);
    RemoveAt(things, drawn);
  }
  InventoryToHint();
  LockItems(false);
}

// Goes by the order of `items`, not by the recipe, and takes the first one still in the inventory.
void Burger::InventoryToHint() const {
  const auto next =
      std::ranges::find_if(items, [](const ItemsOrder& each) { return IsInInventory(ItemNameOf(each.item)); });
  HintOnly(isCombinationWrong || next == items.end() ? "" : ItemNameOf(next->item), dummyHint);
}

void Burger::TargetFound(std::shared_ptr<Item> item) {
  const auto used =
      std::ranges::find(items, item->Name(), [](const ItemsOrder& each) { return ItemNameOf(each.item); });
  if (used == items.end()) return;
  // Keeps a second item from being used during the flight. TestOrder or CollectItems unlocks them
  // again.
  LockItems(true);
  RunEvents(used->onTargetFound);
  StartRoutine(MoveToBurger(&*used));
}

Routine Burger::MoveToBurger(ItemsOrder* ingredient) {
  canReset = false;
  // Taken before the name is added, so it counts the layers below: with two already down it is 2,
  // which selects the third curve and `startingLayer` + 2.
  const int height = Count(usedItemNames);
  usedItemNames.push_back(ItemNameOf(ingredient->item));
  ingredient->obj->Get<SpriteRenderer>()->order = startingLayer + height;
  if (HasIndex(ingredient->bezier, height) && ingredient->bezier[height]) {
    // The curve flies its own target, on from the segment where it stands; the layer lands when that one is over.
    BezierCurveTransformAnimation& curve = *ingredient->bezier[height];
    curve.Play();
    co_await Seconds(curve.ActiveSegment() ? curve.ActiveSegment()->duration : 0);
  } else {
    // A layer without a curve stays where it is, but still counts as placed and is tested.
    LogError("TQ: {} has no curve {} for {}", Whereabouts(), height, usedItemNames.back());
  }
  ingredient->placed = true;
  RunEvents(ingredient->onPlace);
  co_await Seconds(ingredient->animationTime);
  // The game may have finished during the waits.
  if (!finished) TestOrder(ingredient == &items.back());
}

void Burger::TestOrder(bool isClosed) {
  const std::vector<std::string> recipe = ItemNamesOf(instruction.at(instructionChosed).correctItemOrder);
  // Compared before the closing check, because the closing item may be the one that completes the
  // recipe.
  if (usedItemNames == recipe) return SetFinished(true);
  // ResetMinigame below does nothing unless this is set first.
  canReset = true;
  if (isClosed || usedItemNames.size() == recipe.size()) {
    RunEvents(onWrongOrder);
    return ResetMinigame();
  }
  // A wrong layer alone does not end the try: with recipe A, B, C, a stack of A, C stays open
  // until a third layer or the closing one lands.
  LockItems(false);
  // The restart button goes first once, at the first wrong layer, and stays listed until a restart.
  if (!isCombinationWrong && std::ranges::mismatch(usedItemNames, recipe).in1 != usedItemNames.end()) {
    isCombinationWrong = true;
    if (const Ref<HintList> hints = HintList::GetList(); hints && restartButton) hints->AddToHintFirst(restartButton);
  }
  InventoryToHint();
}

void Burger::SelectInstruction(int index) {
  if (!canChoseInstruction) index = 0;
  if (finished || index == instructionChosed) return;
  if (!HasIndex(instruction, index)) return LogError("TQ: {} has no recipe {}", Whereabouts(), index);
  RunEvents(instruction[index].onInstructionSelect);
  // With nothing stacked `canReset` is false, so only the recipe changes and the reset events do
  // not run.
  if (std::exchange(instructionChosed, index) >= 0) ResetMinigame();
}

void Burger::ResetMinigame() {
  // Taking the flag makes a repeated call do nothing until another layer has been tested.
  if (finished || !std::exchange(canReset, false)) return;
  isReset = true;
  isCombinationWrong = false;
  Unhint(restartButton);
  for (ItemsOrder& each : items) {
    if (std::exchange(each.placed, false)) RunEvents(each.onReturnToHand);
    // A curve still under way would carry the layer back onto the burger.
    for (const Ref<BezierCurveTransformAnimation>& curve : each.bezier) {
      if (curve && curve->IsRunning()) curve->Stop();
    }
    each.obj->SetPosition(each.startPosition);
  }
  RunEvents(onReset);
  // The stack and the wrong mark must be cleared before CollectItems, which hints the next item
  // for a fresh start.
  usedItemNames.clear();
  CollectItems();
}

}  // namespace game
