/*
 * Locks scene objects by taking their ItemBehaviour away and unlocks them by adding a new one. In
 * between, `lockedItems` is what leads from the object back to its definition, so the entry has to
 * be stored before the component goes. Both changes are reported to the ItemTracker when there is
 * one.
 */
#include "interaction/items/items_list.h"

#include "core/edition/trackers.h"
#include "interaction/items/item_behaviour.h"

namespace game {
namespace {

// An entry whose object is null is passed over; the first match wins.
auto FindLocked(const auto& lockedItems, const std::string& objectName) {
  return std::ranges::find_if(lockedItems,
                              [&](const auto& entry) { return entry.second && entry.second->Name() == objectName; });
}

}  // namespace

DESCRIBE(ItemsList, Component, ACTIONS(LockItem, UnlockItem));

void ItemsList::LockItem(Ref<Object> item) {
  const std::shared_ptr<Item> definition = DefinitionOn(item);
  if (!definition) return;
  // Locking a definition again replaces its entry, so each has one at most.
  std::erase_if(lockedItems, [&](const auto& entry) { return entry.first == definition; });
  lockedItems.emplace_back(definition, item);

  if (const auto tracker = ItemTracker::Current())
    tracker->ChangeItemState(definition, item->Name(), true, ItemTracker::Change::lock);
  item->SetTag("Usable");
  Destroy(item->Get<ItemBehaviour>());
}

std::shared_ptr<Item> ItemsList::GetLockedItem(const std::string& itemName) const {
  const auto entry = FindLocked(lockedItems, itemName);
  return entry == lockedItems.end() ? nullptr : entry->first;
}

void ItemsList::UnlockItem(const std::string& itemName) {
  const auto entry = FindLocked(lockedItems, itemName);
  if (entry == lockedItems.end()) return;
  const auto [definition, object] = *entry;

  if (const auto tracker = ItemTracker::Current()) {
    // The change comes before the save, so that the saved progress includes it.
    tracker->ChangeItemState(definition, definition->Name(), true, ItemTracker::Change::unlock);
    tracker->SaveSceneProgress();
  }
  definition->itemObject = object;
  // The clip that unlocks it plays once more when it is picked.
  if (object->Tag() == "Pickable" && object->Get<ItemBehaviour>()) return;
  object->Add<ItemBehaviour>()->item = definition;
  object->SetTag("Pickable");
}

}  // namespace game
