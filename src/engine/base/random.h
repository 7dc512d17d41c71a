#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// The game draws from one shared source. A seed gives the same draws on every machine.
void SeedRandom(uint64_t seed);

/// From `low` up to, but not including, `high`; `low` when the range is empty.
int RandomInt(int low, int high);
float RandomFloat(float low = 0, float high = 1);

template <class List>
auto& RandomElement(List& list) {
  return list.at(RandomInt(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    std::swap(list[last], list[RandomInt(0, last + 1)]);
  }
}

}  // namespace engine
