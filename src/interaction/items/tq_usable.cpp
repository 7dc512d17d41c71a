/*
 * Runs a target's events when an item is used on it, first those listed for the item in the held
 * slot, then those for any item.
 */
#include "interaction/items/tq_usable.h"

#include "interaction/inventory/item_slot_behaviour.h"

namespace game {

DESCRIBE_RECORD(TqUsable::Usable, FIELDS(usableName, onUse));
DESCRIBE(TqUsable, Component, FIELDS(usableEvents, onUse), ACTIONS(CheckUsable, TriggerEvents));

bool TqUsable::Use(const Ref<Object>& target) {
  const auto usable = ComponentOf<TqUsable>(target);
  if (!usable) return false;
  usable->CheckUsable();
  usable->TriggerEvents();
  return true;
}

void TqUsable::CheckUsable() const {
  const auto held = ComponentOf<ItemSlotBehaviour>(*ItemSlotBehaviour::holdingItem);
  // With nothing held, only the named events are skipped, since Use still calls TriggerEvents.
  if (!held || !held->item) return;
  const std::string itemName = held->item->Name();
  LogInfo("Usable check {}", itemName);
  for (const Usable& usable : usableEvents) {
    // Entries that repeat a name all run, in list order.
    if (usable.usableName == itemName) RunEvents(usable.onUse);
  }
}

}  // namespace game
