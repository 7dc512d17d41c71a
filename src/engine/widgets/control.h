#pragma once

#include "engine/content/event_list.h"
#include "engine/input/pointer.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A widget that the player works. One that is disabled lets events pass to its ancestors and looks as usual; one that
/// is not interactable swallows them and looks greyed out.
class Control : public Component, public PointerHandler {
 public:
  bool interactable = true;
  /// These multiply the colours of everything in it.
  Color hoverShade{1, 0.96f, 0.88f}, pressedShade{0.8f, 0.76f, 0.72f}, disabledShade{0.66f, 0.66f, 0.68f, 0.9f};

  void SetInteractable(bool on) { interactable = on; }
  Color Shade() const;

  bool Handles(PointerEvent event) const override;
  void OnPointerEvent(PointerEvent event) final;
  bool IsSelectable() const override { return interactable; }

 protected:
  void OnCreate() override { Widget::Of(Owner()); }
  void OnDisable() override { isHovered = isPressed = false; }

 private:
  /// Only while it is enabled and interactable.
  virtual void React(PointerEvent event) = 0;

  bool isHovered = false, isPressed = false;
};

class Button : public Control {
 public:
  EventList onClick;

 private:
  void React(PointerEvent event) override;
};

/// Calls `action` on each click while `owner` lives. A button that the scene leaves out is passed over.
inline void OnClick(const Ref<Button>& button, ListenerOwner owner, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(owner), std::move(action));
}

class Toggle : public Control {
 public:
  bool isOn = false;
  /// Active while it is on.
  Ref<Object> checkmark;
  /// Fires only on a change, and offers the new value.
  EventList onValueChanged;

  void SetIsOn(bool on);

 private:
  void OnEnable() override { SetActiveIfSet(checkmark, isOn); }
  void React(PointerEvent event) override;
};

}  // namespace engine
