#pragma once

#include "interaction/items/item.h"

namespace game {

/// The item definition that a name from a save file stands for: one of the content's items by that name, those under
/// "items" first. Null, and logged, for a name that the content does not know; such a name is never made a path.
std::shared_ptr<Item> SavedItem(const std::string& itemName);

/// The entries of an inventory file as read, without the last one, which only marks where the list ends: a null entry,
/// or in files written before, an entry without an item. A null entry before it holds nothing and is left out too.
template <class Entry>
std::vector<Entry> WithoutEndMark(const std::vector<std::optional<Entry>>& read) {
  std::vector<Entry> entries;
  for (auto entry = read.begin(); !read.empty() && entry != read.end() - 1; ++entry) {
    if (*entry) entries.push_back(**entry);
  }
  return entries;
}

}  // namespace game
