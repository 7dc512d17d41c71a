/*
 * Runs changes over time, held as States that a Tween handle shares with the `running` list.
 * AdvanceAll steps each running State through Advance, which calls Reach to apply the eased
 * fraction or, for a sequence, to pass the time on to its parts. Killing a tween just sets a flag;
 * the list lets go of it at the end of AdvanceAll.
 */
#include "engine/animation/tween.h"

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/scene/time.h"

namespace engine {

struct Tween::State {
  /// Plays the stretch from `elapsed` to `time`.
  void Reach(float time) {
    // Taken before `elapsed` changes, so a finished part is not applied or completed twice.
    // `hasBegun` lets a tween of 0 seconds still run once.
    const bool wasOver = hasBegun && elapsed >= seconds;
    elapsed = std::min(time, seconds);
    if (wasOver) return;
    hasBegun = true;
    // An empty `begin` marks a sequence.
    begin ? ApplyStep() : ReachInParts(time);
    if (elapsed >= seconds && onComplete && !looping && !killed) onComplete();
  }

  void ApplyStep() {
    // Rewind leaves `step` in place, so `begin` runs once and a loop keeps its first start values.
    if (!step) step = begin();
    const float t = Fraction(elapsed, seconds);
    step(curve ? curve->Evaluate(t) : engine::Eased(ease, t));
  }

  void ReachInParts(float time) {
    // With parts of 1 s and 2 s, a time of 1.5 ends the first and takes the second to 0.5. At 0.4
    // the remainder is -0.6, so the second does not begin yet.
    for (const auto& part : parts) {
      if (time < 0 || !part->target) return;
      // Sums of floats drift; the end of the whole is the end of every part.
      part->Reach(elapsed >= seconds ? part->seconds : time);
      // At the end of the whole, 0 keeps the loop going through the remaining parts.
      time = elapsed >= seconds ? 0 : time - part->seconds;
    }
  }

  void Rewind() {
    elapsed = 0;
    hasBegun = false;
    for (const auto& part : parts) part->Rewind();
  }

  void Advance(float delta) {
    const float time = elapsed + delta;
    Reach(time);
    if (time < seconds) return;
    // A loop of no length ends too, since it has no round to take the remainder of.
    killed |= !looping || seconds <= 0;
    if (killed) return;
    Rewind();
    // Carries the surplus into the new round: a loop of 1 s at 0.9 that advances by 0.3 first
    // reaches its end, then 0.2.
    Reach(std::fmod(time, seconds));
  }

  bool IsRunning() const { return !killed && target; }

  AnyRef target;
  float seconds = 0;
  std::function<Step()> begin;
  std::vector<std::shared_ptr<State>> parts;
  Step step;
  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
  std::function<void()> onComplete;
  float elapsed = 0;
  bool looping = false, hasBegun = false, killed = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<Tween::State>>> running;

}  // namespace

Tween Tween::Custom(AnyRef target, float seconds, std::function<Step()> begin) {
  Tween tween;
  tween.state = std::make_shared<State>(State{target, std::max(seconds, 0.f), std::move(begin)});
  running->push_back(tween.state);
  return tween;
}

Tween Tween::Position(Ref<Object> object, Vec3 end, float seconds) {
  return To<Vec3>(
      object, [=] { return object->LocalPosition(); }, [=](Vec3 now) { object->SetLocalPosition(now); }, end, seconds);
}

Tween Tween::Scale(Ref<Object> object, Vec3 end, float seconds) {
  return To<Vec3>(
      object, [=] { return object->LocalScale(); }, [=](Vec3 now) { object->SetLocalScale(now); }, end, seconds);
}

Tween Tween::Angles(Ref<Object> object, Vec3 end, float seconds) {
  return Custom(object, seconds, [=]() -> Step {
    const Vec3 start = object->LocalAngles();
    const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    // Sets `end` itself at the last step, because the sum may be whole turns away: from 350 to 10
    // the turn is 20, and the sum 370.
    return [=](float t) { object->SetLocalAngles(t == 1 ? end : start + turn * t); };
  });
}

Tween Tween::Sequence(const std::vector<Tween>& parts) {
  // The sequence lives as long as the first part's target. `at` throws when there are no parts.
  const Tween sequence = Custom(parts.at(0).state->target, 0, {});
  for (const Tween& part : parts) {
    // From here on the sequence drives the part. Its place is emptied, not erased, so that the
    // indices of an AdvanceAll under way stay right.
    std::ranges::replace(*running, part.state, std::shared_ptr<State>());
    sequence.state->parts.push_back(part.state);
    sequence.state->seconds += part.state->seconds;
  }
  return sequence;
}

const Tween& Tween::Eased(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

const Tween& Tween::Eased(Curve curve) const {
  // A curve takes precedence over an Ease, whichever was set last.
  if (state) state->curve = std::move(curve);
  return *this;
}

const Tween& Tween::Looping() const {
  if (state) state->looping = true;
  return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

Tween::operator bool() const { return state && state->IsRunning(); }

float Tween::ElapsedFraction() const { return state && state->hasBegun ? Fraction(state->elapsed, state->seconds) : 0; }

void Tween::Kill() const {
  if (state) state->killed = true;
}

void Tween::AdvanceAll() {
  // Steps and callbacks may add tweens. The count is fixed beforehand, so those wait for the next
  // call, and the index and the copied pointer outlast a reallocation of the list.
  for (size_t i = 0, count = running->size(); i < count; ++i) {
    const std::shared_ptr<State> tween = (*running)[i];
    if (!tween || !tween->IsRunning()) continue;
    const int faults = FaultCount();
    Guarded(tween->target.GetEntity(), "a tween", [&] { tween->Advance(Time::Delta()); });
    // A tween that raised a fault ends here instead of raising it again every frame.
    tween->killed |= FaultCount() != faults;
  }
  std::erase_if(*running, [](const auto& tween) { return !tween || !tween->IsRunning(); });
}

}  // namespace engine
