#pragma once

#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Sliders that drag their neighbours along, each to be brought into its own range. Values run from 0 to 1.
class TqColorPick : public Component {
 public:
  struct Neighbor {
    /// The knob of another slider. Its own neighbours do not move.
    Ref<Object> neighbor;
    bool reverseDirection = false;
    /// The slider of that knob, found at the start. A knob that is no slider's leaves it as the scene gave it.
    int listIndex = 0;
  };

  struct CorrectRange {
    float max = 0, min = 0;

    bool IsCorrect(float val) const { return min <= val && val <= max; }
  };

  struct ColorSlider {
    float startValue = 0;
    /// The knob, and its local positions at 1 and at 0.
    Ref<Object> slider;
    Vec3 maxPosition{0}, minPosition{0};
    std::vector<Neighbor> neighbor;
    CorrectRange correct;
    std::vector<DelayedEvents> onCorrectEvent, onWrongEvent;

    /// At the last test.
    bool wasCorrect = false;
    /// Its value where the coupling last took its bearings.
    float StartValue = 0;
    /// The value, or in steps the step, that the last drag chose; at first the value where the scene put the knob.
    float currentVal = 0;

    float Value() const;
    /// Within the track.
    void SetValue(float value) const { slider->SetLocalPosition(Lerp(minPosition, maxPosition, Clamp01(value))); }
  };

  /// Taking hold of a slider that is right counts as leaving its range.
  bool falseOnClick = false;
  /// The sliders snap to `maxAmount` positions.
  bool isInt = false;
  int maxAmount = 1;
  std::vector<ColorSlider> sliders;
  std::vector<DelayedEvents> onFinish;
  std::shared_ptr<AudioClip> slideSound, correctSound;

  void ResetSliders();

 private:
  void OnStart() override;
  void OnBeginDrag(int index);
  void OnDrag(int index);
  void OnEndDrag();

  ColorSlider* SliderOf(const Neighbor& neighbor);
  float Snap(ColorSlider& dragged, float value) const;
  void MoveTo(ColorSlider& dragged, float value);
  /// Whether one of them has been stopped by an end.
  bool SetNeighbors(const ColorSlider& dragged);
  void ResetStartValue(ColorSlider& dragged);
  void WinCheck();

  Ref<TqSound> sound;
  bool isDragging = false;
  bool canDrag = true;
};

}  // namespace game
