/*
 * Lists a mobile scene's hidden objects in the bar as soon as the interface exists, and counts the
 * ones that remain.
 */
#include "interaction/hidden_objects/minigame_ho.h"

#include "interaction/items/item_behaviour.h"
#include "minigames/framework/minigame_ui.h"

namespace game {

DESCRIBE(MinigameHo, Minigame, FIELDS(hoItems, particleEffect));

int MinigameHo::HoItemsNumber() const {
  // The reference to an object that is gone tests false, so found objects drop out of the count
  // while their places in the list stay.
  return static_cast<int>(
      std::ranges::count_if(hoItems, [](const Ref<Object>& object) { return static_cast<bool>(object); }));
}

Routine MinigameHo::FillBar() {
  // The interface is made after the scene has loaded.
  while (!MinigameUI::Instance()) co_await NextFrame();
  const auto display = MinigameUI::Instance();
  SetActiveIfSet(display->InventoryItems, false);
  display->ShowHiddenObjectBar(showInventory);

  for (const Ref<Object>& object : hoItems) {
    const std::shared_ptr<Item> definition = DefinitionOn(object);
    if (definition && definition->itemType == Item::ItemType::hiddenObject)
      definition->AddItemInInventoryHO(false, false);
  }
}

}  // namespace game
