/*
 * Hides the object 0.1 s after a touch; `closing` keeps the following frames from starting another
 * delay.
 */
#include "ui/widgets/close_on_touch.h"

#include "engine/input/input.h"

namespace game {

DESCRIBE(CloseOnTouch, Component);

void CloseOnTouch::OnUpdate() {
  constexpr float kDelay = 0.1f;
  if (!closing && Input::TouchCount() > 0) closing = After(kDelay, [this] { Owner().SetActive(false); });
}

}  // namespace game
