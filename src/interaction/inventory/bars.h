// The two bars of whichever interface is in play: the desktop's when there is one, else the minigame's.
#pragma once

#include "interaction/inventory/item_slot_behaviour.h"

namespace game {

/// The parent of the slots; none without an interface.
Ref<Object> InventoryBar();
Ref<Object> HiddenObjectBar();

/// The slots of a bar that hold an item, in order. The bar may be none.
std::vector<Ref<ItemSlotBehaviour>> FilledSlotsOf(const Ref<Object>& bar);
/// The middle of its rectangle in the world, at z 0.
Vec3 CenterOfSlot(const Object& slot);
/// Takes the selection frame off every slot of the mobile bar.
void DeselectAllSlots();

}  // namespace game
