#pragma once

#include "minigames/framework/curves/bezier_curve_animation.h"

namespace game {

/// Flies an object along its segments, writing its world position, rotation and scale.
class BezierCurveTransformAnimation : public BezierCurveAnimation {
 public:
  enum class PathMode { Linear, Bezier };

  struct Pose {
    Vec3 position;
    Rotation rotation;
    Vec3 scale;
  };

  /// The least and the most of each component.
  struct RandomTangent {
    Vec2 minMaxX{0}, minMaxY{0}, minMaxZ{0};
  };

  static constexpr float minScale = 1e-5f;

  Ref<Object> target;
  PathMode pathMode = PathMode::Linear;

  /// A one-off flight, unturned and at world scale 1, that destroys itself soon after it has landed.
  static Ref<BezierCurveTransformAnimation> CreateRandomBezier(Ref<Object> target, Vec3 startPosition, Vec3 endPosition,
                                                               const RandomTangent& startTangent,
                                                               const RandomTangent& endTangent, float duration);

  /// None when a point is missing. Past the last segment, unless it loops, the end of that.
  std::optional<Pose> GetPoint(int section, float progress, bool loop) const;
  /// On any segment, by this curve's path mode. None when a point is missing.
  std::optional<Pose> PoseOn(const BezierCurveTransformSegment& segment, float progress) const;
  static Vec3 CalcBezierPoint(const BezierCurveTransformPathPoint& p1, const BezierCurveTransformPathPoint& p2,
                              float progress);
  static Vec3 CalcBezierPoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float progress);
  /// 0 on an axis where the parent is flat or mirrored.
  static void SetLossyScale(Object& t, Vec3 scale);

 private:
  void OnSegmentUpdate() override;
};

}  // namespace game
