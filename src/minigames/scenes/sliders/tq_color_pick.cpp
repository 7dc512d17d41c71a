/*
 * Moves knobs along straight tracks, carries coupled knobs with them and runs events as sliders
 * enter or leave their ranges. A drag projects the pointer onto the track, sets the knob and
 * shifts its neighbours by the distance covered since the coupling last took its bearings. The
 * value is read back from the knob's position, so what is seen is also what is tested. Releasing
 * the knob runs the test, and success ends all further dragging.
 */
#include "minigames/scenes/sliders/tq_color_pick.h"

#include "engine/media/audio_clip.h"

namespace game {

DESCRIBE_RECORD(TqColorPick::Neighbor, FIELDS(neighbor, reverseDirection, listIndex));
DESCRIBE_RECORD(TqColorPick::CorrectRange, FIELDS(max, min));
DESCRIBE_RECORD(TqColorPick::ColorSlider,
                FIELDS(startValue, slider, neighbor, maxPosition, minPosition, correct, onCorrectEvent, onWrongEvent));
DESCRIBE(TqColorPick, Component, FIELDS(falseOnClick, isInt, maxAmount, sliders, onFinish, slideSound, correctSound),
         ACTIONS(ResetSliders));

// The division relies on OnStart having removed sliders whose two ends coincide.
float TqColorPick::ColorSlider::Value() const {
  return glm::distance(slider->LocalPosition(), minPosition) / glm::distance(maxPosition, minPosition);
}

void TqColorPick::OnStart() {
  if (std::erase_if(sliders,
                    [](const ColorSlider& each) { return !each.slider || each.minPosition == each.maxPosition; }) > 0) {
    LogError("TQ: {} has a slider without a knob or a track", Whereabouts());
  }
  // Snap divides by maxAmount - 1, which would be zero for a single position, so such a puzzle
  // slides freely instead.
  if (isInt && maxAmount < 2) {
    LogError("TQ: {} needs at least two positions to snap to", Whereabouts());
    isInt = false;
  }
  // The knobs stand where the scene put them; only a reset moves them to their start values.
  for (ColorSlider& each : sliders) {
    each.currentVal = each.Value();
    // Taken at the start so that the first test reports only what has changed since.
    each.wasCorrect = each.correct.IsCorrect(each.Value());
    for (Neighbor& link : each.neighbor) {
      // Looked up after the removal above, which may have shifted the indices.
      const auto found = std::ranges::find(sliders, link.neighbor, &ColorSlider::slider);
      if (found != sliders.end()) link.listIndex = static_cast<int>(found - sliders.begin());
    }
  }
  OnPointerEach(*this, sliders, PointerEvent::BeginDrag, [this](int i) { OnBeginDrag(i); }, &ColorSlider::slider);
  OnPointerEach(*this, sliders, PointerEvent::Drag, [this](int i) { OnDrag(i); }, &ColorSlider::slider);
  OnPointerEach(*this, sliders, PointerEvent::EndDrag, [this](int) { OnEndDrag(); }, &ColorSlider::slider);
  sound = AddEffectsSound(*this);
}

void TqColorPick::OnBeginDrag(int index) {
  if (isDragging || !canDrag) return;
  isDragging = true;
  ColorSlider& dragged = sliders[index];
  if (falseOnClick && dragged.correct.IsCorrect(dragged.Value())) {
    // Cleared so that letting go inside the range counts as a change and runs the correct events
    // again.
    dragged.wasCorrect = false;
    RunEvents(dragged.onWrongEvent);
  }
  ResetStartValue(dragged);
  if (!isInt && slideSound) sound->PlayAudio(slideSound);
}

void TqColorPick::OnDrag(int index) {
  if (!isDragging || !canDrag) return;
  ColorSlider& dragged = sliders[index];
  const Ref<Object> parent = dragged.slider->Parent();
  const Vec3 pointer = Pointer::WorldPoint(dragged.slider->Position().z);
  const Vec3 track = dragged.maxPosition - dragged.minPosition;
  // The projection ignores movement across the track. With a track of (4, 0, 0) and a pointer at
  // (3, 2, 0) from the low end, it is 12 / 16 = 0.75.
  const float along =
      glm::dot((parent ? parent->ToLocal(pointer) : pointer) - dragged.minPosition, track) / glm::dot(track, track);

  if (along < 0) {
    // Before the low end the knob waits there, and what it drags takes its bearings anew.
    if (dragged.Value() <= 0) return;
    dragged.SetValue(0);
    SetNeighbors(dragged);
    return ResetStartValue(dragged);
  }
  if (isInt) {
    MoveTo(dragged, Snap(dragged, along));
  } else {
    dragged.currentVal = along;
    MoveTo(dragged, along);
  }
}

// Whatever an end has stopped follows the next movement from there.
void TqColorPick::MoveTo(ColorSlider& dragged, float value) {
  dragged.SetValue(value);
  // Example: the dragged knob goes from 0.2 to 0.5 and pushes a neighbour from 0.9 to its end at
  // 1. With new bearings at 0.5 and 1, going back to 0.4 moves the neighbour to 0.9 at once; with
  // the old ones it would have stayed at 1.
  if (SetNeighbors(dragged) || dragged.Value() == 1) ResetStartValue(dragged);
}

void TqColorPick::OnEndDrag() {
  // A release that no accepted drag preceded does not run the test.
  if (std::exchange(isDragging, false)) WinCheck();
}

// With five positions, last is 4, so 0.6 becomes 2.4, rounds to step 2 and returns 0.5. The sound
// plays only when the step differs from the stored one, not at every drag event.
float TqColorPick::Snap(ColorSlider& dragged, float value) const {
  const auto last = static_cast<float>(maxAmount - 1);
  const auto step = static_cast<float>(RoundToInt(Clamp01(value) * last));
  if (std::exchange(dragged.currentVal, step) != step && slideSound) sound->PlayAudio(slideSound);
  return step / last;
}

TqColorPick::ColorSlider* TqColorPick::SliderOf(const Neighbor& neighbor) {
  return HasIndex(sliders, neighbor.listIndex) ? &sliders[neighbor.listIndex] : nullptr;
}

bool TqColorPick::SetNeighbors(const ColorSlider& dragged) {
  const float delta = dragged.Value() - dragged.StartValue;
  bool isStopped = false;
  for (const Neighbor& link : dragged.neighbor) {
    const ColorSlider* coupled = SliderOf(link);
    if (!coupled) continue;
    // Measured from the start values rather than added to the current one, so repeated calls do
    // not pile up. A drag from 0.2 to 0.5 takes a neighbour that began at 0.6 to 0.9, or to 0.3 if
    // reversed.
    coupled->SetValue(coupled->StartValue + (link.reverseDirection ? -delta : delta));
    isStopped |= coupled->Value() == 0 || coupled->Value() == 1;
  }
  return isStopped;
}

void TqColorPick::ResetStartValue(ColorSlider& dragged) {
  dragged.StartValue = dragged.Value();
  for (const Neighbor& link : dragged.neighbor) {
    if (ColorSlider* coupled = SliderOf(link)) coupled->StartValue = coupled->Value();
  }
}

void TqColorPick::WinCheck() {
  for (ColorSlider& each : sliders) {
    const bool isCorrect = each.correct.IsCorrect(each.Value());
    // Only a change of state runs events; a slider that stays right or stays wrong is passed over.
    if (std::exchange(each.wasCorrect, isCorrect) == isCorrect) continue;
    for (const DelayedEvents& entry : isCorrect ? each.onCorrectEvent : each.onWrongEvent) {
      if (isCorrect && correctSound) sound->PlayAudio(correctSound);
      entry.Invoke();
    }
  }
  if (!std::ranges::all_of(sliders, &ColorSlider::wasCorrect)) return;
  RunEvents(onFinish);
  canDrag = false;
}

void TqColorPick::ResetSliders() {
  MarkReset();
  // Set directly, without the coupling, so that no knob is pushed off its own start value by a
  // neighbour.
  for (const ColorSlider& each : sliders) each.SetValue(each.startValue);
  WinCheck();
}

}  // namespace game
