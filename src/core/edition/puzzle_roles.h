// What the shared game needs to know of two puzzles.
#pragma once

#include "core/edition/role.h"

namespace game {

/// The puzzle in which animals are gathered into boxes.
class AnimalCollection : public Role<AnimalCollection> {
 public:
  /// The animal of that name has been picked up again.
  virtual void RemoveFromSlot(const std::string& objName) = 0;
};

/// Marks a component whose object is hinted at only once: `entry.obj->Get<HintedOnlyOnce>()`.
class HintedOnlyOnce {
 public:
  virtual ~HintedOnlyOnce() = default;
};

}  // namespace game
