/*
 * Finds the widgets under a screen point. The outer ForEachHit goes through the canvases that are
 * shown at that point, and the inner one walks down each canvas's objects with a ray. Every hit
 * comes with a Height, whose parts are compared from left to right, and the two public functions
 * keep either the greatest or all of them in falling order.
 */
#include "engine/widgets/widget_picking.h"

#include "engine/input/pointer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

namespace engine {
namespace {

/// Greater is drawn later.
using Height = std::tuple<float, int, float, int, int>;

// A disabled graphic stops nothing, and an enabled one with hit set decides by that. In all other
// cases the object needs a pointer handler.
bool StopsPointer(const Object& object) {
  const Ref<Graphic> graphic = object.Get<Graphic>();
  if (graphic && (graphic->hit.has_value() || !graphic->Enabled())) return graphic->Enabled() && graphic->hit.value();
  return static_cast<bool>(object.Get<PointerHandler>());
}

template <class Visit>
void ForEachHit(const Canvas& canvas, Object& object, const Ray& ray, const Visit& visit) {
  // A nested canvas is left out here because the outer function visits it as a canvas of its own.
  if (!object.IsActive() || (&object != &canvas.Owner() && object.Get<Canvas>())) return;
  if (const Ref<Widget> widget = object.Get<Widget>()) {
    const std::optional<PlaneCrossing> crossing = CrossPlane(ray, object.LocalToWorld());
    const bool inside = crossing && widget->LocalBounds().Contains(crossing->local);
    if (inside && StopsPointer(object)) visit(object);
    // Children may reach beyond their parent, so a miss ends the branch only where the widget
    // clips.
    if (!inside && widget->clips) return;
  }
  for (int i = 0; i < object.ChildCount(); ++i) ForEachHit(canvas, *object.Child(i), ray, visit);
}

template <class Visit>
void ForEachHit(Vec2 screenPoint, Visit visit) {
  Canvas::AllCanvases().ForEach([&](const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    if (!canvas.IsShownBy(camera.Get()) || (camera && !camera->PixelRect().Contains(screenPoint))) return;
    // Negated so that nearer is greater: a canvas 2 ahead of a camera at the origin gives -2,
    // which beats -5.
    const float nearness = camera ? -glm::dot(canvas.Owner().Position(), camera->Forward()) : 0;
    ForEachHit(canvas, canvas.Owner(), canvas.RayThrough(screenPoint), [&](Object& object) {
      // A canvas without a camera gets infinite depth and so ranks above those with a finite one.
      visit(Height{camera ? camera->depth : INFINITY, canvas.order, nearness, canvas.Owner().Rank(), object.Rank()},
            Pick{&object, camera, true});
    });
  });
}

}  // namespace

Pick TopWidgetAt(Vec2 screenPoint) {
  Pick top;
  Height highest;
  ForEachHit(screenPoint, [&](Height height, const Pick& pick) {
    // The first hit is taken without comparing, since highest starts at zeros and a real height
    // may be less.
    if (!top || height > highest) std::tie(top, highest) = std::tie(pick, height);
  });
  return top;
}

std::vector<Pick> WidgetsAt(Vec2 screenPoint) {
  std::map<Height, Pick, std::greater<>> hits;
  ForEachHit(screenPoint, [&](Height height, const Pick& pick) { hits[height] = pick; });
  std::vector<Pick> picks;
  for (const auto& [height, pick] : hits) picks.push_back(pick);
  return picks;
}

}  // namespace engine
