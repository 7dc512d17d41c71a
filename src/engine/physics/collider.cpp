/*
 * Gives colliders their shape in local space and answers questions about it in the world. Each
 * shape supplies a local outline, from which the base class derives the world outline and bounds
 * by adding the offset and applying the owner's transform. A shape that is created without a size,
 * radius or paths is fitted to what its object shows.
 */
#include "engine/physics/collider.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/physics/physics_material.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

PerRun<Roster<Collider>> colliders;

Collider::Paths OutlineOf(const Rect& rect) {
  const std::array<Vec2, 4> corners = rect.Corners();
  return {{corners.begin(), corners.end()}};
}

}  // namespace

DESCRIBE(PhysicsMaterial, Asset, FIELDS(friction, bounciness));
DESCRIBE(Collider, Component, FIELDS(offset, isTrigger, material));
DESCRIBE(BoxCollider, Collider, FIELDS(size));
DESCRIBE(CircleCollider, Collider, FIELDS(radius));
DESCRIBE(PolygonCollider, Collider, FIELDS(paths));

Roster<Collider>& Collider::All() { return *colliders; }

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  const std::optional<PlaneCrossing> crossing = CrossPlane(ray, Owner().LocalToWorld());
  // The shape is tested around its own origin, so the offset is taken off the point, the reverse
  // of what WorldOutline does.
  if (!crossing || !ContainsLocal(crossing->local - offset)) return std::nullopt;
  return crossing->distance;
}

Collider::Paths Collider::WorldOutline() const {
  Paths outline = LocalOutline();
  for (std::vector<Vec2>& path : outline) {
    for (Vec2& point : path) point = Owner().ToWorld(WithZ(point + offset, 0));
  }
  return outline;
}

Rect Collider::WorldBounds() const {
  std::optional<Rect> bounds;
  for (const std::vector<Vec2>& path : WorldOutline()) {
    // The first point starts the bounds, so that the world's origin is not drawn into them.
    for (const Vec2 point : path) bounds = bounds.value_or(Rect{point, point}).Including(point);
  }
  return bounds.value_or(Rect::Around(Owner().Position(), {}));
}

Rect Collider::FittedBounds() const {
  const Ref<Shaped> shaped = Get<Shaped>();
  const Rect bounds = shaped ? shaped->LocalBounds() : Rect();
  // Without a shape of some size beside it, a collider is fitted to a 1 by 1 square around the
  // origin.
  return bounds.Size() != Vec2(0) ? bounds : Rect::Around({}, Vec2(1));
}

Collider::Paths BoxCollider::LocalOutline() const { return OutlineOf(Rect::Around({}, size)); }

void BoxCollider::OnCreate() {
  // A size of 0 stands for one that was not set; one that was set is kept, and so is its offset.
  if (size != Vec2(0)) return;
  size = FittedBounds().Size();
  offset += FittedBounds().Center();
}

Collider::Paths CircleCollider::LocalOutline() const {
  constexpr int kSides = 32;
  Paths outline(1);
  // The points are 11.25 degrees apart, so point 8 is at 90 degrees.
  for (int i = 0; i < kSides; ++i) outline[0].emplace_back(Rotation::AboutZ(i * 360.f / kSides) * Vec3(radius, 0, 0));
  return outline;
}

void CircleCollider::OnCreate() {
  if (radius != 0) return;
  // Half the longer side: bounds of 4 by 2 give a radius of 2.
  radius = std::max(FittedBounds().Width(), FittedBounds().Height()) / 2;
  offset += FittedBounds().Center();
}

void PolygonCollider::OnCreate() {
  if (!paths.empty()) return;
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  paths = renderer && renderer->sprite ? renderer->Outline() : OutlineOf(FittedBounds());
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
  bool inside = false;
  for (const std::vector<Vec2>& path : paths) {
    // Edges of all paths flip the same answer, so a path within another cuts a hole. The remainder
    // joins the last point to the first: of 4 points, 3 pairs with 0.
    for (size_t i = 0; i < path.size(); ++i) inside ^= PassesRightOf(point, path[i], path[(i + 1) % path.size()]);
  }
  return inside;
}

void SetColliderEnabled(const Ref<Object>& object, bool on) {
  if (const Ref<Collider> collider = ComponentOf<Collider>(object)) collider->SetEnabled(on);
}

}  // namespace engine
