#pragma once

#include <string>

#include "engine/base/maths.h"

namespace engine {

class Sprite;

/// What the game may ask of the machine that it runs on, beside the Screen.
class Machine {
 public:
  static constexpr int kHighestQuality = 3;

  /// The run ends after this frame.
  static void Quit();
  static bool IsQuitting();

  static int MemoryMegabytes();
  /// The name that the system knows the running program by.
  static std::string ApplicationName();
  static void KeepAwake(bool awake);
  /// From 0 up. Below 2, drawn pictures are kept at half their sharpness, which saves memory.
  static int Quality();
  static void SetQuality(int level);

  /// A handheld run has no other way to point, so it ignores a request to hide the cursor.
  static void ShowCursor(bool shown);
  /// The hot spot is in the picture's pixels from its top-left corner. Null restores the system's arrow.
  static void SetCursor(const Sprite* picture, Vec2 hotSpot = {});

  static bool IsHandheld();
  static void SetHandheld(bool handheld);
};

}  // namespace engine
