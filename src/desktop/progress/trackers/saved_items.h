#pragma once

#include "interaction/items/item.h"

namespace game {

/// The item definition that a name from a save file stands for: one of the content's items by that name, those under
/// "items" first. Null, and logged, for a name that the content does not know; such a name is never made a path.
std::shared_ptr<Item> SavedItem(const std::string& itemName);

}  // namespace game
