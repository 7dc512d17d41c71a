/*
 * Gives the keys and the trigger's two fields their names in content, and asks the input once a
 * frame, after every update, whether the key has just gone down.
 */
#include "engine/input/key_trigger.h"

#include "engine/content/describe.h"
#include "engine/input/input.h"

namespace engine {

// clang-format off
DESCRIBE_ENUM(Key, none,
              a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
              digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
              f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
              escape, enter, keypadEnter, space, tab, backspace, del, home, end, pageUp, pageDown,
              left, right, up, down,
              leftShift, rightShift, leftControl, rightControl, leftAlt, rightAlt);
// clang-format on
DESCRIBE(KeyTrigger, Component, FIELDS(key, onPress));

void KeyTrigger::OnLateUpdate() {
  // A trigger whose key is left at none, the default, never runs its calls.
  if (key != Key::none && Input::WentDown(key)) onPress.Invoke();
}

}  // namespace engine
