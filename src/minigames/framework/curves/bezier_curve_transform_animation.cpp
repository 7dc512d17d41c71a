/*
 * Turns the segment index and progress kept by the base class's clock into a world pose, and
 * writes that on the target. OnSegmentUpdate asks GetPoint, which picks the segment, and PoseOn
 * then blends its two points. The points are read afresh at each update, so moving one during a
 * flight bends the rest of the path. CreateRandomBezier builds a complete flight in code, with
 * points of its own.
 */
#include "minigames/framework/curves/bezier_curve_transform_animation.h"

namespace game {
namespace {

using Flight = BezierCurveTransformAnimation;

// Added to the flight's duration before it is destroyed, so that the update which lands the target
// still comes: a flight of 1.5 seconds lives for 1.7.
constexpr float kLingerSeconds = 0.2f;

Flight::Pose PoseOf(const Component& point) {
  return {point.Owner().Position(), point.Owner().WorldRotation(), point.Owner().WorldScale()};
}

// Each axis is drawn on its own; a range left at its default of 0 to 0 gives no tangent on that
// axis.
Vec3 Draw(const Flight::RandomTangent& range) {
  return Vec3{RandomFloat(range.minMaxX.x, range.minMaxX.y), RandomFloat(range.minMaxY.x, range.minMaxY.y),
              RandomFloat(range.minMaxZ.x, range.minMaxZ.y)};
}

Ref<BezierCurveTransformPathPoint> AddPoint(const Flight& flight, std::string name, Vec3 position) {
  const Ref<Object> point = Object::Create(std::move(name), &flight.Owner());
  point->SetPosition(position);
  return point->Add<BezierCurveTransformPathPoint>();
}

}  // namespace

DESCRIBE_ENUM(BezierCurveTransformAnimation::PathMode, Linear, Bezier);
DESCRIBE_RECORD(BezierCurveTransformAnimation::RandomTangent, FIELDS(minMaxX, minMaxY, minMaxZ));
DESCRIBE(BezierCurveTransformAnimation, BezierCurveAnimation, FIELDS(target, pathMode));

// Play comes after the target, path mode, points and tangents are set, because it puts the target
// at the start at once.
Ref<Flight> Flight::CreateRandomBezier(Ref<Object> target, Vec3 startPosition, Vec3 endPosition,
                                       const RandomTangent& startTangent, const RandomTangent& endTangent,
                                       float duration) {
  const Ref<Flight> flight = Object::Create("Bezier " + target->Name())->Add<Flight>();
  flight->pathMode = PathMode::Bezier;
  flight->target = target;
  const BezierCurveTransformSegment& segment = flight->segments.emplace_back(BezierCurveTransformSegment{
      AddPoint(*flight, "Start", startPosition), AddPoint(*flight, "End", endPosition), std::max(duration, 0.f)});
  segment.startPoint->startTangent = Draw(startTangent);
  segment.endPoint->endTangent = Draw(endTangent);
  flight->Play();
  DestroyAfter(&flight->Owner(), duration + kLingerSeconds);
  return flight;
}

// With three segments, section 4 is segment 1 when looping (4 % 3); otherwise it gives the end of
// segment 2, whatever the progress. The check for an empty list must come before both back() and
// the modulo.
std::optional<Flight::Pose> Flight::GetPoint(int section, float progress, bool loop) const {
  if (section < 0) LogError("Argument is out of range: section");
  if (section < 0 || segments.empty()) return std::nullopt;
  if (section >= Count(segments) && !loop) {
    return segments.back().endPoint ? std::optional(PoseOf(*segments.back().endPoint)) : std::nullopt;
  }

  return PoseOn(segments[section % Count(segments)], progress);
}

// The path mode shapes the position alone; rotation and scale are blended straight between the
// points in both modes.
std::optional<Flight::Pose> Flight::PoseOn(const BezierCurveTransformSegment& segment, float progress) const {
  if (!segment.startPoint || !segment.endPoint) return std::nullopt;
  const Pose from = PoseOf(*segment.startPoint), to = PoseOf(*segment.endPoint);
  const Vec3 position = pathMode == PathMode::Bezier ? CalcBezierPoint(*segment.startPoint, *segment.endPoint, progress)
                                                     : Lerp(from.position, to.position, progress);
  return Pose{position, Lerp(from.rotation, to.rotation, progress), Lerp(from.scale, to.scale, progress)};
}

Vec3 Flight::CalcBezierPoint(const BezierCurveTransformPathPoint& p1, const BezierCurveTransformPathPoint& p2,
                             float progress) {
  return CalcBezierPoint(p1.Position(), p1.StartTangentPosition(), p2.EndTangentPosition(), p2.Position(), progress);
}

// Cubic Bezier: p1 and p4 are the ends, p2 and p3 pull the path without lying on it in general. At
// progress 0.5 the weights are 0.125, 0.375, 0.375 and 0.125. Progress isn't clamped here.
Vec3 Flight::CalcBezierPoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float progress) {
  const float t = progress, u = 1 - t;
  return u * u * u * p1 + 3 * u * u * t * p2 + 3 * u * t * t * p3 + t * t * t * p4;
}

// Divides the parent's world scale out of the wanted one: for 3 under a parent of 2, the local
// scale is 1.5. The minScale test keeps the division away from zero.
void Flight::SetLossyScale(Object& t, Vec3 scale) {
  const Vec3 outer = t.Parent() ? t.Parent()->WorldScale() : Vec3(1);
  for (int axis = 0; axis < 3; ++axis) scale[axis] = outer[axis] < minScale ? 0 : scale[axis] / outer[axis];
  t.SetLocalScale(scale);
}

void Flight::OnSegmentUpdate() {
  const std::optional<Pose> pose =
      target ? GetPoint(SegmentIndex(), SegmentProcess(), loopMode == LoopMode::LoopAnimation) : std::nullopt;
  if (!pose) return;
  target->SetPosition(pose->position);
  target->SetRotation(pose->rotation);
  SetLossyScale(*target, pose->scale);
}

}  // namespace game
