/*
 * Tracks hover and press from pointer events, derives a shade from them, and passes events on to
 * the button's or toggle's reaction.
 */
#include "engine/widgets/control.h"

#include "engine/content/describe.h"

namespace engine {

DESCRIBE(Control, Component, FIELDS(interactable, hoverShade, pressedShade, disabledShade), ACTIONS(SetInteractable));
DESCRIBE(Button, Control, FIELDS(onClick));
DESCRIBE(Toggle, Control, FIELDS(isOn, checkmark, onValueChanged), ACTIONS(SetIsOn));

Color Control::Shade() const {
  if (!Enabled()) return {};
  return !interactable ? disabledShade : isPressed ? pressedShade : isHovered ? hoverShade : Color();
}

// Relies on the order of the enum: everything up to Click belongs to controls.
bool Control::Handles(PointerEvent event) const { return event <= PointerEvent::Click; }

void Control::OnPointerEvent(PointerEvent event) {
  using enum PointerEvent;
  // Kept even while not interactable, so the shade is right once that changes.
  if (event == Enter || event == Exit) isHovered = event == Enter;
  if (event == Down || event == Up) isPressed = event == Down;
  if (interactable && IsActiveAndEnabled()) React(event);
}

void Button::React(PointerEvent event) {
  if (event == PointerEvent::Click) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  // The new value is stored before listeners run, so one that sets it again stops here.
  if (std::exchange(isOn, on) == on) return;
  SetActiveIfSet(checkmark, on);
  onValueChanged.Invoke(on);
}

void Toggle::React(PointerEvent event) {
  if (event == PointerEvent::Click) SetIsOn(!isOn);
}

}  // namespace engine
