// What the machine reports, before the input code gives it a meaning.
// Positions are screen pixels from the bottom-left corner.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/maths.h"

namespace engine {

// clang-format off
enum class Key {
  none,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  escape, enter, keypadEnter, space, tab, backspace, del, home, end, pageUp, pageDown,
  left, right, up, down,
  leftShift, rightShift, leftControl, rightControl, leftAlt, rightAlt,
  count
};
// clang-format on

enum class MouseButton { left, right, middle };

namespace events {

struct MouseMoved {
  Vec2 position;
};

struct MouseButtonChanged {
  MouseButton button;
  bool down;
  Vec2 position;
};

struct WheelTurned {
  Vec2 notches;  ///< y is positive away from the player.
};

/// A finger on a touch screen. The mouse never makes these.
struct FingerChanged {
  enum class Change { down, moved, up };
  Change change;
  int64_t finger;  ///< The same from down to up; otherwise arbitrary.
  Vec2 position;
};

struct KeyChanged {
  Key key;
  bool down;
  bool repeat = false;  ///< The key is being held.
};

struct TextTyped {
  std::string text;  ///< UTF-8.
};

struct MinimisedChanged {
  bool minimised;
};

/// The player closed the window.
struct QuitRequested {};

}  // namespace events

using HostEvent =
    std::variant<events::MouseMoved, events::MouseButtonChanged, events::WheelTurned, events::FingerChanged,
                 events::KeyChanged, events::TextTyped, events::MinimisedChanged, events::QuitRequested>;

}  // namespace engine
