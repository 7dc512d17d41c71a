/*
 * Keeps the enabled cameras in a roster and converts points between world, viewport and screen.
 * Both screen conversions go through the viewport ones, which measure from the camera's position
 * in units of what it shows.
 */
#include "engine/render/camera.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/render/screen.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

PerRun<Roster<Camera>> cameras;
PerRun<std::vector<Camera*>> byDepth;

}  // namespace

DESCRIBE(Camera, Component, FIELDS(size, depth, viewport, cullingMask, background));

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  cameras->ForEach([&](Camera& camera) {
    if (!main && camera.Owner().Tag() == "MainCamera") main = &camera;
  });
  return main;
}

const std::vector<Camera*>& Camera::All() {
  byDepth->clear();
  cameras->ForEach([](Camera& camera) { byDepth->push_back(&camera); });
  // The id breaks ties, so cameras of equal depth keep the same order from call to call.
  std::ranges::sort(*byDepth, {}, [](const Camera* camera) { return std::pair(camera->depth, AnyRef(camera).Id()); });
  return *byDepth;
}

Rect Camera::PixelRect() const {
  // Edges are rounded, not sizes, so neighbours meet exactly: a split at 0.3 of 1366 pixels is 410
  // for both. At least one pixel remains, so no division by the size is by zero.
  const Vec2 corner = glm::round(viewport.min * Screen::Size());
  return {corner, glm::max(glm::round(viewport.max * Screen::Size()), corner + 1.f)};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Owner().Position() + Owner().WorldRotation() * WithZ((Vec2(point) - 0.5f) * ViewSize(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // For a unit quaternion the conjugate is the inverse, which undoes the camera's turn.
  const Vec3 seen = glm::conjugate(Owner().WorldRotation().Quaternion()) * (point - Owner().Position());
  return WithZ(Vec2(seen) / ViewSize() + 0.5f, seen.z);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
  return ViewportToWorld(WithZ((point - PixelRect().min) / PixelRect().Size(), distance));
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  return PixelRect().min + Vec2(WorldToViewport(point)) * PixelRect().Size();
}

void Camera::OnEnable() { cameras->Add(this, &cameraPlace); }
void Camera::OnDisable() { cameras->Remove(this, cameraPlace); }

}  // namespace engine
