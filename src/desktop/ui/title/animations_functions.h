#pragma once

#include "core/game.h"

namespace game {

/// What the title menu's animations call. It sits beside the animation that calls it.
class AnimationsFunctions : public Component {
 public:
  /// At the end of the warning's animation.
  static void InsertNameLabelDisable();
};

}  // namespace game
