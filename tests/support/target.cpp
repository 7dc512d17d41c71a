/*
 * Turns a target, which is a fixed pixel, an object or an object's name, into a place on the
 * screen. An object's extent is measured in its local space, carried to the world, and projected
 * by its canvas or else by a camera. Reach looks for a point where a pick lands on the object,
 * Middle takes the centre whatever covers it, and Obstacle words the reason when there is no way.
 */
#include "engine/input/picking.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "support/player.h"

namespace support {
namespace {

using namespace engine;

// A widget's bounds win over a collider's outline when an object has both.
Rect LocalExtent(const Object& object) {
  if (const Ref<Widget> widget = object.Get<Widget>()) return widget->LocalBounds();
  const Ref<Collider> collider = object.Get<Collider>();
  if (!collider || collider->LocalOutline().empty()) return {};
  // Starts inside out, so that the first point sets all four sides.
  Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const std::vector<Vec2>& path : collider->LocalOutline()) {
    for (const Vec2 point : path) extent = extent.Including(point + collider->offset);
  }
  return extent;
}

/// `at` runs from 0 to 1 across the object. None when no camera shows it, as in a scene that is meant to lie over
/// another.
std::optional<Vec2> OnScreen(const Object& object, Vec2 at) {
  const Rect extent = LocalExtent(object);
  const Vec3 point = object.ToWorld(WithZ(extent.min + at * extent.Size(), 0));
  if (const Ref<Canvas> canvas = object.GetInParents<Canvas>()) return canvas->WorldToScreen(point);
  Ref<Camera> camera = Camera::Main();
  for (Camera* other : Camera::All()) {
    if (!camera || !camera->cullingMask.Has(object.Layer())) camera = other;
  }
  if (!camera) return std::nullopt;
  return camera->WorldToScreen(point);
}

}  // namespace

// The pixel is worked out here once, so the target does not follow a camera that moves later.
Target Target::AtWorld(Vec3 point) { return AtPixel(Camera::Main()->WorldToScreen(point)); }

Rect OnScreen(const Widget& widget) {
  Rect rect{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3 corner : widget.WorldCorners()) rect = rect.Including(widget.GetCanvas()->WorldToScreen(corner));
  return rect;
}

// A name is looked up anew at each call. The target must not be a pixel, or std::get throws;
// callers deal with that case first.
Ref<Object> Target::Find() const {
  const auto* name = std::get_if<std::string>(&what);
  const Ref<Object> object = name ? FindObject(*name) : std::get<Ref<Object>>(what);
  return object && object->IsActiveInHierarchy() ? object : nullptr;
}

std::optional<Vec2> Target::Reach() const {
  if (const auto* point = std::get_if<Vec2>(&what)) return *point;
  const Ref<Object> object = Find();
  if (!object) return std::nullopt;
  // Tries up to 25 points, the middle first, so an object that is partly covered can still be hit.
  constexpr std::array kTries{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float x : kTries) {
    for (const float y : kTries) {
      const std::optional<Vec2> point = OnScreen(*object, {x, y});
      const Pick pick = point && Rect{{}, Screen::Size()}.Contains(*point) ? PickAt(*point) : Pick();
      if (pick && pick.object->IsWithin(*object)) return point;
    }
  }
  return std::nullopt;
}

Vec2 Target::Middle() const {
  if (const auto* point = std::get_if<Vec2>(&what)) return *point;
  const std::optional<Vec2> middle = Find() ? OnScreen(*Find(), Vec2(0.5f)) : std::nullopt;
  if (!middle) throw std::runtime_error(Obstacle());
  return *middle;
}

bool Target::IsInSight() const {
  if (const auto* point = std::get_if<Vec2>(&what)) return Rect{{}, Screen::Size()}.Contains(*point);
  const std::optional<Vec2> middle = Find() ? OnScreen(*Find(), Vec2(0.5f)) : std::nullopt;
  if (!middle || !Rect{{}, Screen::Size()}.Contains(*middle)) return false;
  // Something shrunk to nothing, as a hidden map is, is not in sight.
  const Vec2 corner = *OnScreen(*Find(), Vec2(0)), farCorner = *OnScreen(*Find(), Vec2(1));
  // A collapse along one axis is enough: corners at (10, 40) and (10, 90) are not in sight.
  return corner.x != farCorner.x && corner.y != farCorner.y;
}

std::string Target::Obstacle() const {
  const auto* name = std::get_if<std::string>(&what);
  if (!Find())
    return fmt::format("{} is missing or inactive in \"{}\"", name ? *name : "the target", Scenes::ActiveName());
  const std::optional<Vec2> middle = OnScreen(*Find(), Vec2(0.5f));
  if (!middle) return fmt::format("{} is in sight of no camera", Find()->Whereabouts());
  // Only the middle is named here, though Reach has tried other points too.
  const Pick cover = PickAt(*middle);
  return fmt::format("{} cannot be hit: at ({}, {}) lies {}", Find()->Whereabouts(), middle->x, middle->y,
                     cover ? cover.object->Path() : "nothing");
}

}  // namespace support
