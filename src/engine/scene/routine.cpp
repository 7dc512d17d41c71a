/*
 * Runs nested routines and builds the pauses they wait on. An awaited routine starts at once
 * inside its caller's await; if it has to wait, it remembers the caller and resumes it at its end.
 */
#include "engine/scene/routine.h"

#include "engine/base/maths.h"
#include "engine/scene/time.h"

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) const noexcept {
  // The caller is empty when the routine ended before its first wait; await_suspend then sees
  // `done` and lets the caller go on.
  if (ended.promise().caller) return ended.promise().caller;
  return std::noop_coroutine();
}

bool Routine::await_suspend(Frame caller) const {
  frame.resume();
  if (frame.done()) return false;
  // Set only after the first resume, or a routine that never waits would resume a caller still
  // suspending.
  frame.promise().caller = caller;
  return true;
}

void Routine::await_resume() const {
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

Pause NextFrame() { return {}; }
Pause EndOfFrame() { return {.kind = Pause::Kind::EndOfFrame}; }
Pause FixedStep() { return {.kind = Pause::Kind::FixedStep}; }
// The deadline counts from this call, not from the `co_await`.
Pause Seconds(float seconds) { return {.kind = Pause::Kind::ScaledTime, .until = Time::Now() + seconds}; }
Pause RealSeconds(float seconds) { return {.kind = Pause::Kind::RealTime, .until = Time::RealNow() + seconds}; }
Pause operator co_await(RoutineHandle other) { return {.kind = Pause::Kind::OtherRoutine, .other = other}; }

Pause Until(std::function<bool()> condition) {
  return {.kind = Pause::Kind::Condition, .condition = std::move(condition)};
}

Pause While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Routine Over(float seconds, std::function<void(float)> step, Pace pace) {
  if (seconds <= 0 && pace.skipInstant) co_return;
  float elapsed = 0;
  do {
    const float before = elapsed;
    elapsed += pace.realTime ? Time::RealDelta() : Time::Delta();
    const float shown = pace.fromZero ? before : elapsed;
    // For 1 second in frames of 0.4, `fromZero` shows 0, 0.4 and 0.8.
    step(pace.overshoot && seconds > 0 ? shown / seconds : Fraction(shown, seconds));
    co_await Pause{.kind = pace.endOfFrame ? Pause::Kind::EndOfFrame : Pause::Kind::Frame};
  } while (seconds > 0 && (pace.inclusive ? elapsed <= seconds : elapsed < seconds));
}

}  // namespace engine
