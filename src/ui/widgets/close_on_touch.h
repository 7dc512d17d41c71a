#pragma once

#include "core/game.h"

namespace game {

/// Hides its object just after the screen is touched, anywhere.
class CloseOnTouch : public Component {
  void OnUpdate() override;

  RoutineHandle closing;
};

}  // namespace game
