#pragma once

#include "core/game.h"

namespace game {

/// A point of a curve flight. Its object gives the position, rotation and scale that the target has there.
class BezierCurveTransformPathPoint : public Component {
 public:
  /// In the object's own directions, whatever its scale. The first shapes the segments that leave the point, the second
  /// those that arrive.
  Vec3 startTangent{0, 0, -1}, endTangent{0, 0, 1};
  /// The scene's author set the two tangents apart instead of as opposites. The flight takes both as the scene gives
  /// them either way.
  bool brokenTangent = false;

  Vec3 Position() const { return Owner().Position(); }
  Vec3 StartTangentPosition() const { return Position() + Owner().WorldRotation() * startTangent; }
  Vec3 EndTangentPosition() const { return Position() + Owner().WorldRotation() * endTangent; }
};

/// The move between two slots whose segments a puzzle looks up.
struct TqBezierSegment {
  std::string ToString() const { return start && end ? "Segment" : "null"; }

  Ref<BezierCurveTransformPathPoint> start, end;
};

}  // namespace game
