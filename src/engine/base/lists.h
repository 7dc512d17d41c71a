#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

/// The game counts and indexes with int, as its scene files do.
template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

/// The position of the first element equal to `value`, or -1.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return IndexOf(list, value) >= 0;
}

/// Removes the first element equal to `value`; false when there is none.
template <class List, class T>
bool RemoveFirst(List& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Throws past the end, as `at` does.
template <class List>
void RemoveAt(List& list, int index) {
  static_cast<void>(list.at(index));
  list.erase(list.begin() + index);
}

}  // namespace engine
