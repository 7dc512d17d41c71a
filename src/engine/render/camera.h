#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace engine {

/// An orthographic view along its object's z axis. Screen points are pixels from the window's bottom-left corner;
/// viewport points run from 0 to 1 across the camera's part of it. Their z is the distance in front of the camera.
class Camera : public Component {
 public:
  /// The enabled camera tagged "MainCamera", or none.
  static Ref<Camera> Main();
  /// The enabled cameras in the order in which they draw. Valid until the next call.
  static const std::vector<Camera*>& All();

  /// Half the height that it shows, in units.
  float size = 3.6f;
  /// Cameras of greater depth draw later, and are hit first.
  float depth = 0;
  /// Its part of the window, as fractions.
  Rect viewport{{0, 0}, {1, 1}};
  LayerMask cullingMask;
  /// What it clears to; without one, it draws over the cameras before it.
  std::optional<Color> background;

  Rect PixelRect() const;
  float Aspect() const { return PixelRect().Width() / PixelRect().Height(); }
  /// The width and height that it shows, in units.
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * size); }
  Vec3 Forward() const { return Owner().WorldRotation() * Vec3(0, 0, 1); }

  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
  Vec2 WorldToScreen(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const { return {ScreenToWorld(point), Forward()}; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterPlace cameraPlace;
};

}  // namespace engine
