// For the puzzles that are played from the inventory.
#pragma once

#include "core/game.h"

namespace game {

class ItemBehaviour;

/// Items are told apart by these names. Empty for a missing item.
std::string ItemNameOf(const Ref<ItemBehaviour>& thing);
std::vector<std::string> ItemNamesOf(const std::vector<Ref<ItemBehaviour>>& things);

/// Makes a copy of the thing, which must be inactive, and puts the copy's item into the bar in place of any of the same
/// name. The copy stays behind, inactive.
void HandOut(const Ref<ItemBehaviour>& thing);
/// Locked slots ignore taps.
void LockItems(bool locked);
bool IsInInventory(const std::string& itemName);
/// The hint passes over every slot but that of `itemName`, by being sent to `dummy`, an inactive object.
void HintOnly(const std::string& itemName, const Ref<Object>& dummy);
/// Puts it first in the scene's hint list, or takes it off.
void HintFirst(const Ref<Object>& object, bool listed);
/// Takes it off the scene's hint list by the list's own removal, which warns when it is not listed.
void Unhint(const Ref<Object>& object);
/// Takes it off the same way, and puts it first.
void RehintFirst(const Ref<Object>& object);

}  // namespace game
