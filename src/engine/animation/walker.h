#pragma once

#include "engine/animation/animated.h"

namespace engine {

/// Walks its object over the ground by the shortest way inside the scene's WalkableArea; straight when there is none.
/// It keeps its height, and goes on from wherever code puts it meanwhile.
class Walker : public Animated {
 public:
  /// Units per second.
  float speed = 3.5f;
  /// Degrees per second at which it turns to face the way it goes; 0 for never.
  float turnSpeed = 720;
  /// It has arrived when this much of the way is left.
  float stoppingDistance = 0;

  /// Also ends a stop.
  void SetDestination(Vec3 worldPosition);
  /// Stands still but keeps its way.
  void Stop();
  void ClearPath();

  bool HasPath() const { return !way.empty(); }
  /// Along the way; 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

 private:
  void OnDisable() override;
  void Advance(float seconds) override;
  Vec2 Ground() const;
  void Plan(Vec2 destination);
  void FaceAlong(Vec2 stride, float seconds) const;

  std::vector<Vec2> way;
  Vec2 leftAt{0};
  Vec3 velocity{0};
  bool stopped = false;
};

}  // namespace engine
