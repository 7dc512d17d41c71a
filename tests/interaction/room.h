#pragma once

#include "engine/widgets/image.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "support/menus.h"
#include "support/minigames.h"

namespace support {

/// A minigame with an inventory. `items` are the entries of a data file, addressed as "test/NAME".
inline Player InRoom(const std::string& objects, const std::string& items = "  none: {}\n") {
  const std::string room = R"(
  - {use: kit/minigame, Minigame: {showInventory: true, showDescription: false}}
  - use: kit/items)";
  return Player::InYaml(room + objects, {.files = {{"data/test.yaml", "Item:\n" + items}}});
}

inline std::vector<std::string> NamesIn(const Ref<Object>& bar) {
  std::vector<std::string> names;
  for (const auto& slot : game::FilledSlotsOf(bar)) names.push_back(slot->item->Name());
  return names;
}

inline std::vector<std::string> Inventory() { return NamesIn(game::InventoryBar()); }

/// The items in the bar whose hint points at their real target.
inline std::vector<std::string> HintedItems() {
  std::vector<std::string> names;
  for (const auto& slot : game::FilledSlotsOf(game::InventoryBar())) {
    if (!slot->item->dummyHint) names.push_back(slot->item->Name());
  }
  return names;
}

/// In either bar; none when the item has no slot.
inline Ref<game::TqSlot> SlotOf(const std::string& itemName) {
  for (const Ref<Object>& bar : {game::InventoryBar(), game::HiddenObjectBar()}) {
    for (const auto& slot : game::FilledSlotsOf(bar)) {
      if (slot->item->Name() == itemName) return slot->slotUi;
    }
  }
  return nullptr;
}

/// Picks a thing up and waits until it has landed in the bar.
inline void Take(Player& player, const Target& thing) {
  player.WaitFor(thing);
  player.Tap(thing);
  player.Wait(1.8f);
}

inline void Use(Player& player, const std::string& itemName, const Target& target) {
  player.Tap(SlotOf(itemName));
  player.Tap(target);
  player.Wait(0.7f);
}

}  // namespace support
