/*
 * Runs a puzzle in which things are placed one by one and their order is tested after each.
 * OnStart hides the originals and leaves copies in the scene to be gathered. TargetFound plays a
 * placement and locks the bar; when its time is up, WinCheck unlocks it and then finishes the
 * game, returns everything or lets play go on. The names in `usedItems`, in order of placement,
 * are what both the choice of animation and the test rely on. Hints are rebuilt after each of
 * these steps by a routine that waits a frame.
 */
#include "minigames/scenes/placement/tq_flower_window_seq.h"

#include "interaction/hints/hint_list.h"
#include "interaction/inventory/bars.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/sprites/tq_sprite_button.h"
#include "minigames/scenes/placement/inventory_chores.h"

namespace game {
namespace {

using Flowers = TqFlowerWindowSeq;

std::string NameIn(const Flowers::ItemOrder& entry) { return ItemNameOf(entry.item); }

/// Also those whose item is still on its way in.
std::vector<Ref<ItemSlotBehaviour>> AllSlots() {
  const Ref<Object> bar = InventoryBar();
  return bar ? bar->GetAllInChildren<ItemSlotBehaviour>() : std::vector<Ref<ItemSlotBehaviour>>{};
}

}  // namespace

DESCRIBE_RECORD(Flowers::OnPlace, FIELDS(previousUsed, onPlace, placementDuration));
DESCRIBE_RECORD(Flowers::ItemOrder, FIELDS(item, conditionalPlaceAnimation, defaultPlacementDuration, defaultPlacement,
                                           onTargetFound, onReturnToHand));
DESCRIBE(TqFlowerWindowSeq, Minigame, FIELDS(dummyHint, resetButton, itemOrder, onFirstWrong, onReturnToHand),
         ACTIONS(ResetMg, PickUpItem, AddItemCopyToHintListAndSetActive));

void Flowers::OnStart() {
  AllowReset(false);
  // Entries without an item must go first, since the code from here on uses `entry.item` without a
  // test.
  if (std::erase_if(itemOrder, [](const ItemOrder& entry) { return !entry.item; }) > 0) {
    LogError("TQ: {} has an entry without an item", Whereabouts());
  }
  for (const ItemOrder& entry : itemOrder) {
    // The copy is made while the original is still as the scene set it up. The original is hidden
    // afterwards, which HandOut needs when it copies it again.
    copiedItems.push_back(Instantiate(entry.item, entry.item->Owner().Parent()));
    entry.item->Owner().SetActive(false);
    if (const auto hints = HintList::GetList()) hints->AddToHint(ObjectOf(copiedItems.back()));
  }
}

void Flowers::AddItemCopyToHintListAndSetActive(Ref<Object> item) const {
  const std::string name = ItemNameOf(ComponentOf<ItemBehaviour>(item));
  const auto copy = std::ranges::find(copiedItems, name, ItemNameOf);
  // An empty name has to be refused, because ItemNameOf also gives an empty one for a copy that no
  // longer exists.
  if (name.empty() || copy == copiedItems.end()) return;
  RehintFirst(ObjectOf(*copy));
  (*copy)->Owner().SetActive(true);
}

Flowers::ItemOrder* Flowers::EntryFor(const std::string& itemName) {
  const auto found = std::ranges::find(itemOrder, itemName, NameIn);
  return found != itemOrder.end() ? &*found : nullptr;
}

void Flowers::TargetFound(std::shared_ptr<Item> item) {
  const ItemOrder* entry = EntryFor(std::string(item->Name()));
  if (!entry) return;
  LockItems(true);
  AllowReset(false);
  RunEvents(entry->onTargetFound);

  const auto& placements = entry->conditionalPlaceAnimation;
  // The search comes before this thing is added to `usedItems`, so it sees only the earlier ones.
  // Order and length must both match: after a and b, an entry for a, b applies, but one for b, a
  // or for a alone does not. An entry with no previous things fits the first placement.
  const auto special =
      std::ranges::find(placements, usedItems, [](const OnPlace& each) { return ItemNamesOf(each.previousUsed); });
  const bool applies = special != placements.end();
  RunEvents(applies ? special->onPlace : entry->defaultPlacement);
  usedItems.push_back(NameIn(*entry));
  After(applies ? special->placementDuration : entry->defaultPlacementDuration, [this] { WinCheck(); });
}

void Flowers::WinCheck() {
  LockItems(false);
  // True while the placed names are the beginning of the right order. For the order a, b, c, the
  // names a, b pass, while a, c stop at c and fail.
  const bool isInOrder = std::ranges::mismatch(usedItems, itemOrder, {}, {}, NameIn).in1 == usedItems.end();
  const bool isFull = usedItems.size() >= itemOrder.size();
  if (isFull && isInOrder) return SetFinished(true);
  AllowReset(true);
  if (isFull && isWrong) return CollectUsedItems();
  // The exchange lets these events run only at the first wrong placement; CollectUsedItems clears
  // the flag for the next attempt.
  if (!isInOrder && !std::exchange(isWrong, true)) RunEvents(onFirstWrong);
  UpdateHint();
}

void Flowers::ResetMg() {
  // Off from a placement until its WinCheck, so that a reset cannot empty `usedItems` while a test
  // is pending.
  if (!canReset) return;
  AllowReset(false);
  isReset = true;
  CollectUsedItems();
}

void Flowers::CollectUsedItems() {
  isWrong = false;
  RunEvents(onReturnToHand);
  for (ItemOrder& entry : itemOrder) entry.isUsed = false;
  while (!usedItems.empty()) {
    // The things come back in random order. The name is erased last, because it is the key to the
    // entry in both calls before.
    const auto drawn = usedItems.begin() + RandomInt(0, Count(usedItems));
    HandOut(EntryFor(*drawn)->item);
    RunEvents(EntryFor(*drawn)->onReturnToHand);
    usedItems.erase(drawn);
  }
  UpdateHint();
  LockItems(false);
}

void Flowers::AllowReset(bool allow) {
  canReset = allow;
  if (resetButton) resetButton->SetInteractible(allow);
}

void Flowers::UpdateHint() { StartRoutine(SetHint()); }

// Each update gives the slot hint to the next thing of the order that has not had it, once that thing is in the bar.
Routine Flowers::SetHint() {
  co_await NextFrame();
  std::erase(copiedItems, nullptr);
  // Each one is put at the front, so going backwards leaves the copies in the order of the puzzle:
  // c, then b, then a gives a, b, c.
  for (auto copy = copiedItems.rbegin(); copy != copiedItems.rend(); ++copy) RehintFirst(ObjectOf(*copy));
  // Put first once: a reset listed already stays behind the copies that lead now.
  if (!isWrong) {
    Unhint(ObjectOf(resetButton));
  } else if (const Ref<HintList> hints = HintList::GetList(); hints && resetButton) {
    hints->AddToHintFirst(ObjectOf(resetButton));
  }

  const std::vector<Ref<ItemSlotBehaviour>> slots = AllSlots();
  for (const Ref<ItemSlotBehaviour>& slot : slots) {
    if (!slot->item) continue;
    // All slots point to the dummy first, so none gives a hint if the routine returns early below.
    slot->item->dummyHint = true;
    slot->item->dummyTargetName = dummyHint ? dummyHint->Name() : "";
  }
  // Once set, this stays set, so the hints go on when placements leave fewer slots in the bar.
  allItemsCollected |= slots.size() == itemOrder.size();
  const auto due = std::ranges::find(itemOrder, false, &ItemOrder::isUsed);
  if (isWrong || !allItemsCollected || due == itemOrder.end()) co_return;
  const auto holdsDue = [&](const Ref<ItemSlotBehaviour>& slot) {
    return slot->item && slot->item->Name() == NameIn(*due);
  };
  if (const auto slot = std::ranges::find_if(slots, holdsDue); slot != slots.end()) {
    (*slot)->item->dummyHint = false;
    due->isUsed = true;
  }
}

}  // namespace game
