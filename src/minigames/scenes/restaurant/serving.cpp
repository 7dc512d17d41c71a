/*
 * Holds small motion helpers: a pulse that scales a selected object up and down until it is
 * stopped, flights along one segment of a curve, and routines that wait for moves to end.
 */
#include "minigames/scenes/restaurant/serving.h"

#include "engine/render/sprite_renderer.h"

namespace game {

void SelectionPulse::StartPulse(Component& host, Ref<Object> object, Ref<SpriteRenderer> highlight,
                                Ref<Object> scaleOf) {
  // Comes first, so the old object gets its scale back before startScale is overwritten.
  // Restarting on the same object then does not capture a scale from mid-pulse.
  StopPulse();
  pulsed = object;
  shownHighlight = highlight;
  startScale = (scaleOf ? scaleOf : object)->LocalScale();
  if (highlight) highlight->SetEnabled(true);
  pulse = host.StartRoutine(ScaleAnimation());
}

void SelectionPulse::StopPulse() {
  pulse.Stop();
  // Clearing the reference makes a second stop harmless to the scale.
  if (const auto object = std::exchange(pulsed, nullptr)) object->SetLocalScale(startScale);
  if (const auto highlight = std::exchange(shownHighlight, nullptr)) highlight->SetEnabled(false);
}

Routine SelectionPulse::ScaleAnimation() const {
  // Each half starts where the last one left the object, the first from the captured scale.
  Vec3 from = startScale;
  for (bool rising = true; pulsed; rising = !rising) {
    const Vec3 to = rising ? maxScale : minScale;
    co_await Over(scaleDuration, [&](float t) { pulsed->SetLocalScale(Lerp(from, to, t)); });
    if (pulsed) from = pulsed->LocalScale();
  }
}

bool FlightPath::Exists() const {
  // The index is checked before the segment is read, and both end points must be set.
  return curve && HasIndex(curve->segments, segment) && curve->segments[segment].startPoint &&
         curve->segments[segment].endPoint;
}

void FlightPath::Fly() const {
  if (curve) curve->StartSegment(segment);
}

Routine Landing(FlightPath path) {
  const auto onIt = [&path] {
    return path.curve && path.curve->IsRunning() && path.curve->SegmentIndex() == path.segment;
  };
  // Time running backwards means the segment was started again: readings of 0.2, 0.6 and 0.1 end
  // the wait at 0.1.
  for (float reached = 0; onIt() && path.curve->SegmentTime() >= reached;) {
    reached = path.curve->SegmentTime();
    co_await NextFrame();
  }
}

Routine Pass(float seconds) { co_await Seconds(seconds); }

Routine Together(Component* host, std::vector<Routine> moves) {
  std::vector<RoutineHandle> running;
  // All moves are started before the wait, so they overlap and the longest one decides when this
  // ends.
  for (Routine& move : moves) running.push_back(host->StartRoutine(std::move(move)));
  co_await Until([&] { return std::ranges::none_of(running, &RoutineHandle::operator bool); });
}

void Raise(const Ref<Object>& piece, int orders) {
  // Adds to the current order, so raising by 5 and later by -5 restores it.
  if (const auto sprite = ComponentOf<SpriteRenderer>(piece)) sprite->order += orders;
}

}  // namespace game
