#pragma once

#include "core/game.h"

namespace game {

/// Draws the eye, unasked: now and then it sparkles for a moment on one thing of the scene that it has not shown yet.
/// The sparkle is its object's second child.
class GlimmerSystem : public Component, public Single<GlimmerSystem> {
 public:
  /// Between two glimmers, taken from the difficulty when the glimmer begins.
  static inline PerRun<float> interval;
  float duration = 1.5f;

 private:
  void OnCreate() override;

  Routine Begin();
  void GlimmerOnScene(const std::string& scene);
  bool ItemsGlimmer(const std::string& scene);
  bool ObjectsGlimmer();
  bool ZonesGlimmer(const std::string& scene);
  void ShowParticle(float x, float y);
  Routine HideParticle();
};

}  // namespace game
