#pragma once

#include "interaction/items/item.h"

namespace game {

/// The item definition that a name from a save file stands for: one of the content's items by that name, those under
/// "items" first. Null, and logged, for a name that the content does not know; such a name is never made a path.
std::shared_ptr<Item> SavedItem(const std::string& itemName);

/// The entries of an inventory file as read, without the empty entry that only marks where the list ends.
template <class Entry>
std::vector<Entry> WithoutEndMark(const std::vector<Entry>& read) {
  return {read.begin(), read.end() - (read.empty() ? 0 : 1)};
}

}  // namespace game
