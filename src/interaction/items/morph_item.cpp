#include "interaction/items/morph_item.h"

#include "interaction/effects/item_effects.h"
#include "interaction/items/items_manager.h"

namespace game {

void MorphItem::SetUp() {
  itemNormal = current = itemObject;
  // An entry of the bar only names the item. It must not take the second look away from the scene object.
  if (itemObject == slot) return;

  itemMorph = ItemsManager::FindItem(morphObjectName);
  if (!itemMorph) return LogError("TQ : Please assign valid name for morph object on {}", itemObject->Name());
  MorphEffect();
}

void MorphItem::MorphEffect() { ItemEffects::Instance()->MorphEffect(SharedAs<MorphItem>()); }

void MorphItem::OnClick() {
  if (AllowedToPick()) Destroy(itemMorph);
}

}  // namespace game
