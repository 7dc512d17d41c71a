#pragma once

#include "core/game.h"

namespace game {

enum class TutorialVerdict {
  /// No step tutorial is playing.
  free,
  /// The tutorial waits for a tap on something else.
  refused,
  // It was the tap that the tutorial waited for, and the tutorial has gone on.
  desktopStep,
  mobileStep
};

/// Puts a tap on the object of that name before the step tutorial of either edition.
TutorialVerdict PassTutorialGate(const std::string& tappedName);

}  // namespace game
