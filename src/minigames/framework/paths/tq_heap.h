#pragma once

#include <utility>
#include <vector>

namespace game {

/// A binary heap of items that know their own slot, `heapIndex`, and say by `CompareTo` which comes out first.
///
/// Puzzles depend on the exact order in which equal items leave it, which the standard heap does not promise.
template <class T>
class TqHeap {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  bool Contains(const T& item) const { return item.heapIndex < Count() && items[item.heapIndex] == &item; }

  void Add(T& item) {
    item.heapIndex = Count();
    items.push_back(&item);
    SortUp(item);
  }

  T& RemoveFirst() {
    T& first = *items.at(0);
    T& last = *items.back();
    Swap(first, last);
    items.pop_back();
    if (&last != &first) SortDown(last);
    return first;
  }

 private:
  void SortUp(T& item) {
    while (item.heapIndex > 0) {
      T& parent = *items[(item.heapIndex - 1) / 2];
      if (item.CompareTo(parent) <= 0) return;
      Swap(item, parent);
    }
  }

  void SortDown(T& item) {
    for (int left = 2 * item.heapIndex + 1; left < Count(); left = 2 * item.heapIndex + 1) {
      const bool takesRight = left + 1 < Count() && items[left]->CompareTo(*items[left + 1]) < 0;
      T& child = *items[takesRight ? left + 1 : left];
      if (item.CompareTo(child) >= 0) return;
      Swap(item, child);
    }
  }

  void Swap(T& itemA, T& itemB) {
    std::swap(items[itemA.heapIndex], items[itemB.heapIndex]);
    std::swap(itemA.heapIndex, itemB.heapIndex);
  }

  std::vector<T*> items;
};

}  // namespace game
