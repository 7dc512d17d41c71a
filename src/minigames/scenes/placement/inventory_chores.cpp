/*
 * Small helpers that puzzles use to read and change the inventory bar and the scene's hint list.
 * Items are matched by name, so two items of one name count as the same. The hint functions do
 * nothing when the scene has no list.
 */
#include "minigames/scenes/placement/inventory_chores.h"

#include "engine/content/templates.h"
#include "interaction/hints/hint_list.h"
#include "interaction/inventory/bars.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"

namespace game {

std::string ItemNameOf(const Ref<ItemBehaviour>& thing) {
  return thing && thing->item ? std::string(thing->item->Name()) : "";
}

std::vector<std::string> ItemNamesOf(const std::vector<Ref<ItemBehaviour>>& things) {
  std::vector<std::string> names;
  std::ranges::transform(things, std::back_inserter(names), ItemNameOf);
  return names;
}

void HandOut(const Ref<ItemBehaviour>& thing) {
  if (!thing) return;
  // Each call makes a new copy, so the same thing can be handed out again after a reset.
  const Ref<ItemBehaviour> copy = Instantiate(thing);
  if (copy->item) copy->item->AddItemInInventory(true, false);
}

void LockItems(bool locked) {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) slot->isLocked = locked;
}

bool IsInInventory(const std::string& itemName) {
  return std::ranges::any_of(FilledSlotsOf(InventoryBar()),
                             [&](const auto& slot) { return slot->item->Name() == itemName; });
}

void HintOnly(const std::string& itemName, const Ref<Object>& dummy) {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    // Every filled slot is written, so a later call with another name fully replaces the earlier
    // choice.
    slot->item->dummyHint = slot->item->Name() != itemName;
    slot->item->dummyTargetName = dummy ? dummy->Name() : "";
  }
}

void HintFirst(const Ref<Object>& object, bool listed) {
  const Ref<HintList> hints = HintList::GetList();
  if (!hints || !object) return;
  // Asking first avoids the warning that the list gives for an unlisted object, and removing it
  // before the insertion keeps it from being listed twice.
  if (hints->InList(object)) hints->RemoveFromHint(object);
  if (listed) hints->AddToHintFirst(object);
}

void Unhint(const Ref<Object>& object) {
  if (const Ref<HintList> hints = HintList::GetList()) hints->RemoveFromHint(object);
}

void RehintFirst(const Ref<Object>& object) {
  const Ref<HintList> hints = HintList::GetList();
  if (!hints || !object) return;
  hints->RemoveFromHint(object);
  hints->AddToHintFirst(object);
}

}  // namespace game
