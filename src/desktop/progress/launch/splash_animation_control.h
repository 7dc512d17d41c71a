#pragma once

#include "core/game.h"

namespace game {

/// Sits on the splash picture, so that the events of the splash clips reach the splash sequence.
class SplashAnimationControl : public Component {
 public:
  /// At the end of a splash's clip: on to the next splash, or after the last, on to the next scene.
  void ChangeSplash();
  /// Starts the trailer, if the splash shown has one.
  void PlayVideo();
};

}  // namespace game
