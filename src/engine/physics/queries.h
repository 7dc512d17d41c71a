#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Queries see every move and switch at once, and widgets never block them. Lists begin with the front collider: the
// nearest, then the one of higher sorting order, then the later in the hierarchy.

struct ColliderHit {
  explicit operator bool() const { return static_cast<bool>(collider); }
  bool IsInFrontOf(const ColliderHit& other) const;

  Ref<Collider> collider;
  float distance = 0;
};

/// Skips colliders at the depth of the ray's origin, and so the one that it starts from.
ColliderHit CastRay(const Ray& ray, LayerMask layers = {}, float reach = INFINITY);
std::vector<ColliderHit> CastRayThrough(const Ray& ray, LayerMask layers = {}, float reach = INFINITY);
/// The front collider on the ray's whole line, as a camera sees it.
ColliderHit FrontColliderOn(const Ray& line, LayerMask layers = {});

/// These ignore z, but for the order.
Ref<Collider> ColliderAt(Vec2 worldPoint, LayerMask layers = {});
std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint, LayerMask layers = {});
std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers = {});

}  // namespace engine
