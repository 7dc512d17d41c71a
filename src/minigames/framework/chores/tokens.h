// Many puzzles keep their state in the hierarchy: a slot's token is its first child. A minipanel mirrors such a board
// with slots of its own, so the same calls serve both.
#pragma once

#include "minigames/framework/chores/motion.h"

namespace game {

using Slots = std::vector<Ref<Object>>;

/// None for an empty or missing slot.
Ref<Object> TokenIn(const Ref<Object>& slot);
/// Keeps the token where it is in the world, so that it can glide home.
void PutToken(const Ref<Object>& token, const Ref<Object>& slot);
/// Each slot's token goes to the next, and the last one's to the first. Two slots swap.
void CycleTokens(const Slots& ring);
/// Glides the tokens of all these slots to their resting place together; at once with 0 seconds.
Routine SettleTokens(Slots slots, float seconds, Vec3 rest = Vec3(0), Pace pace = kPuzzlePace);
void SettleTokensNow(const Slots& slots, Vec3 rest = Vec3(0));

/// Gives each of the first `count` pieces of a minipanel a slot of its own, named after it, beside `pieces`. The slots
/// are made from the last of them to the first, and come back in the pieces' order.
Slots MakeMirrorSlots(Object& pieces, int count);

/// Where some tokens lay, for a reset.
class Arrangement {
 public:
  /// Adds these slots' tokens as they lie now.
  void Remember(const Slots& slots);
  void Restore() const;
  /// The same, each token at `rest` in its slot.
  void Restore(Vec3 rest) const;

 private:
  struct Place {
    Ref<Object> token, slot;
    Vec3 localPosition;
  };

  std::vector<Place> places;
};

}  // namespace game
