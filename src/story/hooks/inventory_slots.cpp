/*
 * Finds inventory slots by the name of the item they hold, walking the bar's children afresh on
 * each call.
 */
#include "story/hooks/inventory_slots.h"

#include "interaction/items/item.h"
#include "minigames/framework/minigame_ui.h"

namespace game {

std::vector<Ref<ItemSlotBehaviour>> SlotsHolding(const std::string& itemName) {
  const Ref<MinigameUI> display = MinigameUI::Instance();
  if (!display || !display->InventoryContent) return {};
  std::vector<Ref<ItemSlotBehaviour>> slots;
  for (const Ref<Object>& child : display->InventoryContent->Children()) {
    const Ref<ItemSlotBehaviour> slot = child->Get<ItemSlotBehaviour>();
    // Children without a slot component and slots without an item are passed over before the name
    // is read.
    if (slot && slot->item && slot->item->Name() == itemName) slots.push_back(slot);
  }
  return slots;
}

}  // namespace game
