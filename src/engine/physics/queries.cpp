/*
 * Finds colliders on a ray, at a point or in a circle by walking the whole roster on each call.
 * The ray and point queries share one walk, which filters by layer and measures the distance along
 * the ray, and one comparison, which says which of two hits is in front.
 */
#include "engine/physics/queries.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

// Distances no further apart than this are a tie, which the sorting order then decides: 5 and
// 5.00005 tie, 5 and 5.001 do not.
constexpr float kSameDepth = 1e-4f;

template <class Visit>
void ForEachHit(const Ray& ray, LayerMask layers, Visit visit) {
  Collider::All().ForEach([&](Collider& collider) {
    if (!layers.Has(collider.Owner().Layer())) return;
    if (const std::optional<float> distance = collider.DistanceAlong(ray)) visit(ColliderHit{&collider, *distance});
  });
}

void InsertInOrder(std::vector<ColliderHit>& hits, const ColliderHit& hit) {
  // A hit goes before the first one that it beats, or else at the end. Near ties do not chain, so
  // std::sort could not rely on this comparison.
  hits.insert(std::ranges::find_if(hits, [&](const ColliderHit& other) { return hit.IsInFrontOf(other); }), hit);
}

std::pair<int, int> Standing(const Collider& collider) {
  const Ref<Renderer> renderer = collider.Get<Renderer>();
  return {renderer ? renderer->order : 0, collider.Owner().Rank()};
}

bool EdgeIsWithin(const Collider& collider, Vec2 center, float radius) {
  for (const std::vector<Vec2>& path : collider.WorldOutline()) {
    for (size_t i = 0; i < path.size(); ++i) {
      if (glm::distance(center, NearestOnSegment(center, path[i], path[(i + 1) % path.size()])) <= radius) return true;
    }
  }
  return false;
}

}  // namespace

bool ColliderHit::IsInFrontOf(const ColliderHit& other) const {
  // Anything beats an empty hit, so a search can start from one.
  if (!other) return true;
  if (std::abs(distance - other.distance) > kSameDepth) return distance < other.distance;
  return Standing(*collider) > Standing(*other.collider);
}

ColliderHit CastRay(const Ray& ray, LayerMask layers, float reach) {
  const std::vector<ColliderHit> hits = CastRayThrough(ray, layers, reach);
  return hits.empty() ? ColliderHit() : hits.front();
}

std::vector<ColliderHit> CastRayThrough(const Ray& ray, LayerMask layers, float reach) {
  std::vector<ColliderHit> hits;
  ForEachHit(ray, layers, [&](const ColliderHit& hit) {
    if (hit.distance > kSameDepth && hit.distance <= reach) InsertInOrder(hits, hit);
  });
  return hits;
}

ColliderHit FrontColliderOn(const Ray& line, LayerMask layers) {
  ColliderHit front;
  ForEachHit(line, layers, [&](const ColliderHit& hit) {
    // Hits behind the origin count here: one at -2 is in front of one at 3.
    if (hit.IsInFrontOf(front)) front = hit;
  });
  return front;
}

Ref<Collider> ColliderAt(Vec2 worldPoint, LayerMask layers) {
  return FrontColliderOn({WithZ(worldPoint, 0)}, layers).collider;
}

std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint, LayerMask layers) {
  std::vector<ColliderHit> hits;
  ForEachHit({WithZ(worldPoint, 0)}, layers, [&](const ColliderHit& hit) { InsertInOrder(hits, hit); });
  std::vector<Ref<Collider>> found;
  std::ranges::transform(hits, std::back_inserter(found), &ColliderHit::collider);
  return found;
}

std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  Collider::All().ForEach([&](Collider& collider) {
    if (!layers.Has(collider.Owner().Layer())) return;
    // The first test finds a shape that holds the whole circle far from its edges; the second, one
    // that the circle touches or surrounds.
    if (collider.Contains(center) || EdgeIsWithin(collider, center, radius)) found.emplace_back(&collider);
  });
  return found;
}

}  // namespace engine
