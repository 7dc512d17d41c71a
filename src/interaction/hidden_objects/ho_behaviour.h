#pragma once

#include "core/game.h"

namespace game {

/// Ends a hidden-object scene of the desktop edition: it gives the reward and returns to the room.
class HoBehaviour : public Component, public Single<HoBehaviour> {
 public:
  /// Whoever sets this ends the scene.
  static inline PerRun<bool> finished;
  /// The parent of the scene's items, and the scene's name.
  static inline PerRun<Ref<Object>> items;
  static inline PerRun<std::string> scene;

  /// How many hidden objects are left under "Items".
  static int HoItemsNumber();
};

}  // namespace game
