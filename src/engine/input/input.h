#pragma once

#include <span>
#include <string>

#include "engine/host/events.h"

namespace engine {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int fingerId = 0;
  Phase phase = Phase::Began;
  /// Screen pixels, and how far it has moved since the last frame.
  Vec2 position{0}, delta{0};
};

/// The state of the player's hands in this frame. The mouse is also touch 0, and the first finger is also the mouse.
/// A press and its release never fall into one frame, however quick they were.
class Input {
 public:
  static Vec2 MousePosition();
  static bool IsHeld(MouseButton button = MouseButton::left);
  static bool WentDown(MouseButton button = MouseButton::left);
  static bool WentUp(MouseButton button = MouseButton::left);
  /// Notches; y is positive away from the player.
  static Vec2 WheelDelta();

  /// Oldest first. One that has ended is still listed in that frame.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// A fault when there is none.
  static Touch GetTouch(int index);

  /// Escape is also a phone's back key.
  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);
  /// It went down, or is being held long enough to repeat.
  static bool WasStruck(Key key);
  /// UTF-8.
  static const std::string& TypedText();

  /// For the run.
  static void Take(const HostEvent& event);
  static void BeginFrame();
};

}  // namespace engine
