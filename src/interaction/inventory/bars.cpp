/*
 * Looks up the bars of the current interface and reads their slots. The interface is looked up
 * anew on each call, and a missing one gives a null bar, which FilledSlotsOf turns into an empty
 * list.
 */
#include "interaction/inventory/bars.h"

#include "core/edition/desktop_front_end.h"
#include "engine/widgets/widget.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {

Ref<Object> InventoryBar() {
  if (const auto desktop = DesktopHud::Current()) return desktop->Inventory;
  return MinigameUI::Instance() ? MinigameUI::Instance()->InventoryContent : nullptr;
}

Ref<Object> HiddenObjectBar() {
  if (const auto desktop = DesktopHud::Current()) return desktop->InventoryHO;
  return MinigameUI::Instance() ? MinigameUI::Instance()->InventoryHO : nullptr;
}

// A position in the result is not a sibling index: children filled, empty, filled give two
// entries, and the second has sibling index 2.
std::vector<Ref<ItemSlotBehaviour>> FilledSlotsOf(const Ref<Object>& bar) {
  std::vector<Ref<ItemSlotBehaviour>> slots;
  for (int i = 0; bar && i < bar->ChildCount(); ++i) {
    const auto slot = bar->Child(i)->Get<ItemSlotBehaviour>();
    if (slot && slot->item) slots.push_back(slot);
  }
  return slots;
}

Vec3 CenterOfSlot(const Object& slot) {
  return WithZ(slot.ToWorld(WithZ(slot.Get<Widget>()->LocalBounds().Center(), 0)), 0);
}

void DeselectAllSlots() {
  if (const auto hub = UIManagerMobile::Instance()) hub->DeselectAll();
}

}  // namespace game
