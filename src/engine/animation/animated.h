#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace engine {

/// A component that moves in the frame's animation phase, after the updates and the waits, while it is enabled.
class Animated : public Component {
 public:
  /// Once a frame: all such components, then the tweens, then the particles.
  static void AdvanceAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual void Advance(float scaledSeconds) = 0;

  RosterPlace movingPlace;
};

}  // namespace engine
