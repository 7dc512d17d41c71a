#pragma once

#include "engine/render/camera.h"

namespace engine {

/// What lies under a screen point.
struct Pick {
  explicit operator bool() const { return static_cast<bool>(object); }

  Ref<Object> object;
  /// None for a widget on a canvas without a camera.
  Ref<Camera> camera;
  bool isWidget = false;
};

/// What the pointer would hit there: the top widget, or else the front collider of the top camera that shows one.
Pick PickAt(Vec2 screenPoint);
/// Everything there, nearest first: the widgets, then the colliders.
std::vector<Pick> PickAllAt(Vec2 screenPoint);

}  // namespace engine
