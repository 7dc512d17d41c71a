/*
 * Turns pointer movement into a value, and the value back into anchors. React works out how far
 * along the track the pointer lies and passes the matching value to SetValue, which rounds, clamps
 * and stores it, then moves the widgets through Show before the listeners hear of it. A scrollbar
 * uses the same path with a handle that takes up part of the way.
 */
#include "engine/widgets/slider.h"

#include "engine/content/describe.h"

namespace engine {

DESCRIBE(Slider, Control, FIELDS(value, minValue, maxValue, wholeNumbers, vertical, fill, handle, onValueChanged),
         ACTIONS(SetValue));
DESCRIBE(Scrollbar, Slider, FIELDS(size));

void Slider::SetValue(float wanted) {
  wanted = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
  if (std::exchange(value, wanted) == wanted) return;
  Show();
  onValueChanged.Invoke(value);
}

void Slider::Show() const {
  const auto span = [axis = vertical ? 1 : 0](const Ref<Widget>& widget, float from, float to) {
    if (!widget) return;
    widget->anchor.min[axis] = from;
    widget->anchor.max[axis] = to;
    widget->Place();
  };
  const float share = InverseLerp(minValue, maxValue, value), start = share * (1 - HandleShare());
  span(fill, 0, share);
  span(handle, start, start + HandleShare());
}

void Slider::React(PointerEvent event) {
  if (event != PointerEvent::Down && event != PointerEvent::Drag) return;
  const Widget& track = Widget::Of(handle ? *handle->Owner().Parent() : Owner());
  const std::optional<Vec2> local = track.ScreenToLocal(Pointer::Position());
  const int axis = vertical ? 1 : 0;
  const float way = track.Size()[axis] * (1 - HandleShare());
  if (!local || way <= 0) return;

  // With a track of 100 and a handle share of 0.2 the way is 80, so a pointer 40 past the middle
  // gives 1.
  const float pointed = ((*local - track.LocalBounds().Center())[axis]) / way + 0.5f;
  if (event == PointerEvent::Down) {
    const bool onHandle = handle && handle->ContainsScreenPoint(Pointer::Position());
    // Keeps a handle that is caught off its middle from jumping there on the first drag.
    grip = onHandle ? InverseLerp(minValue, maxValue, value) - pointed : 0;
    if (onHandle) return;
  }
  SetValue(Lerp(minValue, maxValue, pointed + grip));
}

void Scrollbar::SetSize(float share) {
  if (std::exchange(size, Clamp01(share)) != Clamp01(share)) Show();
}

}  // namespace engine
