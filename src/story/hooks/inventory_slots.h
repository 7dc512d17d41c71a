#pragma once

#include "interaction/inventory/item_slot_behaviour.h"

namespace game {

/// The slots of the minigame's bar that hold an item of that name, in order. Without the bar there are none.
std::vector<Ref<ItemSlotBehaviour>> SlotsHolding(const std::string& itemName);

}  // namespace game
