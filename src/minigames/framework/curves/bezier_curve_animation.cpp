/*
 * Advances a clock through a list of segments, turns the time within the active one into
 * `segmentProcess` by its curve, and then calls OnSegmentUpdate. Depending on the mode, either the
 * frame update or the fixed step drives it, and only while it is running. StopSegment decides what
 * follows a finished segment.
 */
#include "minigames/framework/curves/bezier_curve_animation.h"

namespace game {

DESCRIBE(BezierCurveTransformPathPoint, Component, FIELDS(startTangent, endTangent, brokenTangent));
DESCRIBE_RECORD(BezierCurveTransformSegment, FIELDS(startPoint, endPoint, duration, curve));
DESCRIBE_ENUM(BezierCurveAnimation::LoopMode, Default, LoopAnimation, Discrete, LoopSegment);
DESCRIBE_ENUM(BezierCurveAnimation::UpdateMode, Normal, AnimatePhysics, UnscaledTime);
DESCRIBE(BezierCurveAnimation, Component, FIELDS(segments, loopMode, updateMode, playOnAwake, restartOnEnable),
         ACTIONS(Play, StartSegment, Pause, Resume, Stop, Process, ReverseSegments, ReverseSegment));

void BezierCurveAnimation::OnCreate() {
  if (playOnAwake) Play();
}

void BezierCurveAnimation::OnEnable() {
  if (restartOnEnable) Play();
}

void BezierCurveAnimation::OnUpdate() {
  if (updateMode == UpdateMode::AnimatePhysics || !IsRunning()) return;
  ProcessSegment(updateMode == UpdateMode::UnscaledTime ? Time::RealDelta() : Time::Delta());
}

void BezierCurveAnimation::OnFixedUpdate() {
  if (updateMode == UpdateMode::AnimatePhysics && IsRunning()) ProcessSegment(Time::kFixedStep);
}

// Time left over from the previous segment is dropped. Processing 0 seconds applies the segment's
// beginning at once rather than on the next update.
void BezierCurveAnimation::StartSegment(int index) {
  if (!HasIndex(segments, index)) return;
  time = DurationOfFirst(index);
  status = Status::Running;
  segmentIndex = index;
  segmentTime = 0;
  ProcessSegment(0);
}

void BezierCurveAnimation::Pause() {
  if (status == Status::Running) status = Status::Paused;
}

void BezierCurveAnimation::Resume() {
  if (status == Status::Paused) status = Status::Running;
}

// OnSegmentUpdate is not called here, so the reset values are not applied.
void BezierCurveAnimation::Stop() {
  time = segmentTime = segmentProcess = 0;
  segmentIndex = 0;
  status = Status::Stopped;
}

// Jumps to a moment and stays paused there. With looping segments of 2 and 3 seconds, 13 becomes 3
// and lands 1 second into the second segment. An exact multiple such as 10 becomes 5, the end of
// the round and not its start.
void BezierCurveAnimation::Process(float seconds) {
  time = seconds;
  if (segments.empty()) return;
  const float whole = DurationOfFirst(Count(segments));
  segmentTime = time;
  if (loopMode == LoopMode::LoopAnimation && whole > 0 && time > whole)
    segmentTime -= whole * (std::ceil(time / whole) - 1);
  for (segmentIndex = 0; segmentIndex + 1 < Count(segments) && segmentTime > ActiveSegment()->duration;
       ++segmentIndex) {
    segmentTime -= ActiveSegment()->duration;
  }
  // A time past the end is held at the last segment's end, so that the call below does not count
  // the segment as finished.
  segmentTime = std::min(segmentTime, ActiveSegment()->duration);
  ProcessSegment(0);
  status = Status::Paused;
}

void BezierCurveAnimation::ReverseSegments() {
  std::ranges::reverse(segments);
  std::ranges::for_each(segments, &BezierCurveTransformSegment::Reverse);
}

void BezierCurveAnimation::ReverseSegment(int segment) {
  if (HasIndex(segments, segment)) segments[segment].Reverse();
}

// A segment without duration counts as complete, which avoids dividing by zero. The comparison at
// the end is strict, so even such a segment lasts until time moves on, and StartSegment cannot
// call itself endlessly through here.
void BezierCurveAnimation::ProcessSegment(float deltaTime) {
  time += deltaTime;
  segmentTime += deltaTime;
  const float duration = std::max(ActiveSegment()->duration, 0.f);
  segmentProcess = duration > 0 ? ActiveSegment()->curve.Evaluate(segmentTime / duration) : 1;
  OnSegmentUpdate();
  if (segmentTime > duration) StopSegment();
}

// LoopSegment repeats without ever reaching the end event. Discrete pauses with the index already
// on the next segment, and Resume plays it from its start.
void BezierCurveAnimation::StopSegment() {
  if (loopMode == LoopMode::LoopSegment) return StartSegment(segmentIndex);
  if (++segmentIndex >= Count(segments)) {
    onAnimationEndEvent.Emit();
    return loopMode == LoopMode::LoopAnimation ? StartSegment(0) : Stop();
  }
  if (loopMode != LoopMode::Discrete) return StartSegment(segmentIndex);
  Pause();
  segmentTime = segmentProcess = 0;
}

float BezierCurveAnimation::DurationOfFirst(int count) const {
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += segments[i].duration;
  return sum;
}

}  // namespace game
