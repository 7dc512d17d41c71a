/*
 * Takes an item from its pick-up to its single use, either through an inventory slot or held where
 * it lies. TargetFound removes the scene object or the slot, and TargetReacted settles whether the
 * stored bag loses the item or gets it back. The reaction may come during TargetFound or later,
 * and the flags reacted and spent tell whichever finishes second what is left to do.
 */
#include "interaction/items/usable_item.h"

#include "core/edition/puzzle_roles.h"
#include "core/edition/trackers.h"
#include "engine/physics/collider.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hand/hand_control.h"
#include "interaction/items/items_manager.h"
#include "minigames/framework/minigame.h"

namespace game {

void UsableItem::SetUp() {
  itemObject->SetTag("Pickable");
  used = false;
}

void UsableItem::OnClick() {
  if (!NotGoingInInventory) return Item::OnClick();
  SetInteractable(true);
  if (const auto hand = HandControl::Instance()) hand->isEmpty = false;
  HoldInPlace();
}

void UsableItem::HoldInPlace() const {
  ItemsManager::holdingItem = itemObject;
  ItemEffects::Instance()->SelectedItemEffect();
}

void UsableItem::OnRightClick(Ref<Object> item) {
  Item::OnRightClick(item);
  ItemEffects::Instance()->ResetSelectedScene();
  ItemsManager::holdingItem = nullptr;
}

void UsableItem::TargetFound(Ref<Object>) {
  used = true;
  // Cleared before the base call, because a reaction that comes from within that call sets it and
  // is read below.
  reacted = false;
  Item::TargetFound(nullptr);

  if (!DestroyAfterUsing) {
    itemType = ItemType::pickable;
    usingType = UsingType::regular;
    targetItemName.clear();
  } else if (NotGoingInInventory) {
    // Recorded while the object still exists.
    RecordAsDestroyed(Shared());
    DestroyNow(itemObject);
  } else {
    HandControl::LetGo();
    Destroy(slot);
    // The bag's file holds the item until what it opened is kept, so that a game stopped in between still has one.
    const auto inventory = InventoryTracker::Current();
    if (!inventory) return;
    if (reacted) return inventory->RemoveInventoryItem(Shared());
    spent = true;
    inventory->KeepUntilSpent(Shared());
  }
}

void UsableItem::TargetReacted(bool whole) {
  reacted = true;
  // Taking the flag settles each use once. A reaction during TargetFound finds it still false and
  // leaves the removal to that method.
  if (!std::exchange(spent, false)) return;
  const auto inventory = InventoryTracker::Current();
  if (!inventory) return;
  if (whole) return inventory->RemoveInventoryItem(Shared());
  // The returned item counts as unused again.
  used = false;
  inventory->GiveBack(Shared());
}

void PlaceableItem::SetUp() {
  UsableItem::SetUp();
  // Set after the base set-up, so TargetFound never turns this item into a plain pickable.
  DestroyAfterUsing = true;
}

void PlaceableItem::OnClick() {
  if (NotGoingInInventory) {
    ItemEffects::Instance()->ResetSelectedScene();
    return HoldInPlace();
  }
  if (const auto animals = AnimalCollection::Current()) animals->RemoveFromSlot(itemObject->Name());
  if (const auto minigame = Minigame::CurrentMinigame()) {
    const Ref<Object> copy = Instantiate(itemObject);
    // The copy waits inactive in collectedItems, with its collider already on for when it is
    // activated.
    copy->SetActive(false);
    SetColliderEnabled(copy, true);
    minigame->collectedItems.push_back(copy);
  }
  Item::OnClick();
}

}  // namespace game
