#pragma once

#include "engine/host/host.h"

namespace engine {

/// The window as the game sees it. Screen points are pixels from its bottom-left corner.
class Screen {
 public:
  /// It changes only between frames.
  static Vec2 Size();
  static bool IsFullScreen() { return Host::Current().GetWindow().IsFullScreen(); }
  static std::vector<Resolution> Resolutions() { return Host::Current().GetWindow().Resolutions(); }
  static void SetResolution(Resolution size, bool fullScreen) {
    Host::Current().GetWindow().SetResolution(size, fullScreen);
  }

  static void Follow(const Window& window);
};

}  // namespace engine
