#pragma once

#include "engine/input/picking.h"

namespace engine {

enum class PointerEvent { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Count };

/// A component that takes pointer events. Enter and exit reach the hit object and all its ancestors; every other event
/// goes to the nearest of them that handles it.
class PointerHandler {
 public:
  virtual bool Handles(PointerEvent event) const = 0;
  virtual void OnPointerEvent(PointerEvent event) = 0;
  /// Whether a press makes its object the selected one.
  virtual bool IsSelectable() const { return false; }

 protected:
  ~PointerHandler() = default;
};

/// The mouse with its left button, or the first finger. It reaches the game by two roads: PointerHandlers, such as
/// event triggers and controls, and the pointer hooks of every component beside a collider.
class Pointer {
 public:
  /// Screen pixels.
  static Vec2 Position();
  static Vec2 Delta();
  static Vec2 PressPosition();
  /// Where it points in the plane of that z, through the main camera.
  static Vec3 WorldPoint(float z = 0);

  /// As of this frame's pointer events.
  static Pick Hit();
  static bool IsOverWidget() { return Hit() && Hit().isWidget; }
  static bool IsOverAnything() { return static_cast<bool>(Hit()); }

  /// The control that was last pressed, until a press lands elsewhere.
  static Ref<Object> Selected();
  static void Select(Ref<Object> object);

  /// Once a frame.
  static void Dispatch();
};

}  // namespace engine
