#pragma once

#include "core/game.h"

namespace game {

/// Wakes the garden's dragon and shows its box, once per profile. Placed among the objects that the scene's object
/// tracker follows: it reports itself gone, so on later visits the tracker removes it before it can act.
class Garden : public Component {
 public:
  /// Carries the clip that plays once the dragon is woken.
  Ref<Object> dragon;
  Ref<Object> box;

 private:
  void OnStart() override { StartRoutine(WakeDragon()); }
  Routine WakeDragon();
};

}  // namespace game
