/*
 * Moves an object along a list of ground points. SetDestination has Plan fill `way`, Advance uses
 * it up from the front, and ClearPath ends the walk. `leftAt` remembers where the last step or
 * plan left the object, which shows whether other code has moved it since.
 */
#include "engine/animation/walker.h"

#include "engine/animation/walkable_area.h"
#include "engine/content/describe.h"
#include "engine/scene/scene.h"

namespace engine {

DESCRIBE(Walker, Component, FIELDS(speed, turnSpeed, stoppingDistance), ACTIONS(SetDestination, Stop, ClearPath));

void Walker::SetDestination(Vec3 worldPosition) {
  stopped = false;
  Plan({worldPosition.x, worldPosition.z});
}

void Walker::Stop() {
  stopped = true;
  velocity = {};
}

void Walker::ClearPath() {
  way.clear();
  velocity = {};
}

float Walker::RemainingDistance() const {
  float distance = 0;
  Vec2 here = Ground();
  for (const Vec2 corner : way) distance += glm::distance(std::exchange(here, corner), corner);
  return distance;
}

void Walker::OnDisable() {
  Animated::OnDisable();
  ClearPath();
}

void Walker::Advance(float seconds) {
  if (way.empty() || stopped || seconds <= 0) return;
  // The object was moved from outside, so the old corners no longer fit; plans again to the same
  // goal. This may leave `way` empty.
  if (!Near(Ground(), leftAt, 1e-3f)) Plan(way.back());

  const Vec2 start = Ground();
  const float toGo = RemainingDistance() - stoppingDistance;
  const bool arrives = toGo <= speed * seconds;
  // On arrival with no stopping distance it lands exactly on the goal, and the loop below has
  // nothing left to do.
  Vec2 here = arrives && stoppingDistance <= 0 && !way.empty() ? way.back() : start;
  // Spends the step leg by leg. A reach of 3 over legs of 2 and 5 uses up the first corner and
  // goes 1 along the second leg.
  for (float reach = here == start ? std::min(toGo, speed * seconds) : 0; reach > 0 && !way.empty();) {
    const float leg = glm::distance(here, way.front());
    here = MoveTowards(here, way.front(), reach);
    if (leg <= reach) way.erase(way.begin());
    reach -= leg;
  }

  Owner().SetPosition({here.x, Owner().Position().y, here.y});
  leftAt = here;
  velocity = Vec3(here.x - start.x, 0, here.y - start.y) / seconds;
  FaceAlong(here - start, seconds);
  // Arrival also sets the velocity just computed back to 0.
  if (arrives || way.empty()) ClearPath();
}

Vec2 Walker::Ground() const {
  const Vec3 position = Owner().Position();
  return {position.x, position.z};
}

void Walker::Plan(Vec2 destination) {
  const Ref<WalkableArea> area = FindFirst<WalkableArea>();
  leftAt = Ground();
  // Without an area the way is the destination alone.
  way = area ? area->ShortestWay(leftAt, destination) : std::vector{destination};
  if (way.empty()) ClearPath();
}

void Walker::FaceAlong(Vec2 stride, float seconds) const {
  // A stride of almost nothing has no direction to face.
  if (turnSpeed <= 0 || Near(stride, Vec2(0))) return;
  const Rotation ahead = Rotation::Looking({stride.x, 0, stride.y});
  Owner().SetRotation(RotateTowards(Owner().WorldRotation(), ahead, turnSpeed * seconds));
}

}  // namespace engine
