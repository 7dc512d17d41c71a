/*
 * Copies a slider's value to a scroll view's position in each late update, and resets the size of
 * a vertical scrollbar after a rebuild.
 */
#include "ui/lists/scroll_view_slider.h"

namespace game {

DESCRIBE_ENUM(ScrollViewSlider::SliderType, Vertical, Horizontal);
DESCRIBE(ScrollViewSlider, Component, FIELDS(sliderType, scrollRect, scrollBar));
DESCRIBE(RectScroll, ScrollView);

void ScrollViewSlider::OnLateUpdate() {
  const Ref<Slider> slider = Get<Slider>();
  slider->interactable = scrollBar->size != 1;
  if (!slider->interactable) return;
  if (sliderType == SliderType::Horizontal) return scrollRect->SetHorizontalPosition(slider->value);
  // The vertical position runs the other way: a slider at 0.25 gives 0.75.
  scrollRect->SetVerticalPosition(1 - slider->value);
}

void RectScroll::Rebuild() {
  ScrollView::Rebuild();
  if (verticalScrollbar) verticalScrollbar->SetSize(0);
}

}  // namespace game
