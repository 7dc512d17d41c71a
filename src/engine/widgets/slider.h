#pragma once

#include "engine/widgets/control.h"

namespace engine {

/// A value between two bounds, set by dragging a handle along the handle's parent. The value grows rightwards or
/// upwards.
class Slider : public Control {
 public:
  float value = 0, minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  /// Their anchors are moved along the way; either may be missing.
  Ref<Widget> fill, handle;
  /// Fires only on a change, and offers the new value.
  EventList onValueChanged;

  void SetValue(float wanted);

  bool Handles(PointerEvent event) const override { return event != PointerEvent::Scroll; }

 protected:
  void OnEnable() override { Show(); }
  void Show() const;

 private:
  /// The share of the way that the handle's anchors span.
  virtual float HandleShare() const { return 0; }
  void React(PointerEvent event) override;

  /// From the pointer to the handle's middle, as a share of the way.
  float grip = 0;
};

/// A slider from 0 to 1 whose handle shows how much of a scroll view's content is in sight.
class Scrollbar : public Slider {
 public:
  /// From 0 to 1.
  float size = 0.2f;

  void SetSize(float share);

 private:
  float HandleShare() const override { return size; }
};

}  // namespace engine
