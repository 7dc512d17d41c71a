/*
 * Keeps the roster of enabled renderers, and answers where one lies by projecting the corners of
 * its local bounds into the world or into a camera's view.
 */
#include "engine/render/renderer.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

PerRun<Roster<Renderer>> renderers;

template <class Project>
Rect BoundsOf(const Renderer& renderer, Project project) {
  // Inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : renderer.LocalBounds().Corners()) {
    bounds = bounds.Including(project(renderer.Owner().ToWorld(WithZ(corner, 0))));
  }
  return bounds;
}

}  // namespace

DESCRIBE(Renderer, Component, FIELDS(order), PROPERTIES(Order));

Roster<Renderer>& Renderer::All() { return *renderers; }

Rect Renderer::WorldBounds() const { return BoundsOf(*this, std::identity()); }

// Asks cameras only; the pass over the whole window, which has none, does not count.
bool Renderer::IsSeen() const {
  return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
           return IsShownBy(camera) && IsInViewOf(*camera);
         });
}

bool Renderer::IsInViewOf(const Camera& camera) const {
  // The view spans 0 to 1 both ways. A turned shape's upright box can overlap it where the shape
  // itself does not.
  return BoundsOf(*this, [&](Vec3 point) { return camera.WorldToViewport(point); }).Overlaps({{0, 0}, {1, 1}});
}

}  // namespace engine
