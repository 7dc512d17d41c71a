/*
 * Runs one state on each layer, with all layers sharing one list of parameters. EnsureBegun
 * compares the controller with the one last begun and rebuilds parameters and cursors when they
 * differ, so a newly assigned controller takes effect at the next call that goes through it. Each
 * frame, a layer takes at most one transition and then advances its clip. Changes of state go
 * through Enter, which abandons the old playback before it makes the new one.
 */
#include "engine/animation/animator.h"

#include "engine/base/lists.h"
#include "engine/content/describe.h"

namespace engine {

using State = AnimatorController::State;

DESCRIBE(Animator, Component, FIELDS(controller, speed, keepStateWhenDisabled), ACTIONS(SetTrigger, ResetTrigger),
         ACTION_AS("Play", [](Self& self, const std::string& state) { self.Play(state); }));

void Animator::SetFloat(const std::string& name, float value) {
  EnsureBegun();
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  // Every kind of parameter is kept as a float, and the kind is not checked here.
  if (found != parameters.end()) found->value = value;
}

float Animator::GetFloat(const std::string& name) {
  // Parameters() may rebuild the list, so its end is asked for only afterwards.
  const auto found = std::ranges::find(Parameters(), name, &Parameter::name);
  return found != parameters.end() ? found->value : 0;
}

const std::vector<Animator::Parameter>& Animator::Parameters() {
  EnsureBegun();
  return parameters;
}

void Animator::ResetAllTriggers() {
  // Needs no beginning: until then the list is empty, and beginning copies the controller's own
  // values.
  for (Parameter& parameter : parameters) {
    if (parameter.kind == Parameter::Kind::Trigger) parameter.value = 0;
  }
}

void Animator::Play(const std::string& state, int layer, std::optional<float> fraction) {
  PlayFirst(layer, fraction, [&](const State& candidate) { return candidate.name == state; });
}

void Animator::Play(int32_t stateHash, int layer, std::optional<float> fraction) {
  PlayFirst(layer, fraction, [&](const State& candidate) { return candidate.hash == stateHash; });
}

const State* Animator::CurrentState(int layer) {
  EnsureBegun();
  return HasIndex(cursors, layer) ? &controller->layers[layer].states[cursors[layer].state] : nullptr;
}

std::shared_ptr<AnimationClip> Animator::CurrentClip(int layer) {
  const State* state = CurrentState(layer);
  return state ? state->clip : nullptr;
}

float Animator::CurrentLength(int layer) {
  const std::shared_ptr<AnimationClip> clip = CurrentClip(layer);
  return clip ? clip->Length() : 0;
}

void Animator::OnDisable() {
  Animated::OnDisable();
  if (!keepStateWhenDisabled) Reset();
}

void Animator::Advance(float seconds) {
  EnsureBegun();
  // An event may reset the animator, so the count is read anew each time.
  for (int layer = 0; layer < Count(cursors); ++layer) {
    // Transitions from any state come first, and when one is taken the state's own are not tried
    // in this frame.
    if (!TakeFirstOpen(layer, controller->layers[layer].fromAnyState, false)) {
      TakeFirstOpen(layer, CurrentState(layer)->transitions, true);
    }
    // Held by a pointer of its own, because an event fired during the advance may enter another
    // state or reset the animator, which drops the cursor's pointer.
    const std::shared_ptr<ClipPlayback> playing = cursors[layer].playback;
    if (playing && !playing->IsOver()) playing->Advance(seconds * speed * CurrentState(layer)->speed);
  }
}

void Animator::EnsureBegun() {
  if (begunWith == controller) return;
  Reset();
  begunWith = controller;
  if (controller) parameters = controller->parameters;
  cursors.resize(LayerCount());
  // Each layer starts in the state written first; ReadLayer refuses a layer without states.
  for (int layer = 0; layer < LayerCount(); ++layer) Enter(layer, 0, 0);
}

void Animator::Reset() {
  begunWith = nullptr;
  parameters.clear();
  // The cursors are taken out before any playback is abandoned, so code that runs while values are
  // put back finds no layer in play.
  for (const Cursor& cursor : std::exchange(cursors, {})) {
    if (cursor.playback) cursor.playback->Abandon();
  }
}

void Animator::PlayFirst(int wantedLayer, std::optional<float> fraction,
                         const std::function<bool(const State&)>& isWanted) {
  EnsureBegun();
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const std::vector<State>& states = controller->layers[layer].states;
    const int state = static_cast<int>(std::ranges::find_if(states, isWanted) - states.begin());
    // With kAnyLayer, only the first layer that has a matching state plays it.
    if (state == Count(states) || (wantedLayer != kAnyLayer && wantedLayer != layer)) continue;
    // A fraction of 0 restarts the current state, while no fraction lets it play on.
    if (fraction || state != cursors[layer].state) Enter(layer, state, fraction.value_or(0));
    return;
  }
}

void Animator::Enter(int layer, int state, float fraction) {
  Cursor& cursor = cursors[layer];
  if (cursor.playback) cursor.playback->Abandon();
  const State& next = controller->layers[layer].states[state];
  cursor = {state};
  if (!next.clip) return;
  // A state with negative speed counts its fraction from the end: in a clip of 4 seconds, 0 starts
  // at 4 and 0.25 starts at 3.
  const float start = next.clip->Length() * (next.speed < 0 ? 1 - fraction : fraction);
  cursor.playback = std::make_shared<ClipPlayback>(next.clip, Owner(), start);
}

bool Animator::TakeFirstOpen(int layer, const std::vector<AnimatorController::Transition>& transitions,
                             bool mayRestart) {
  const ClipPlayback* playback = cursors[layer].playback.get();
  // A state without a clip counts as played through at once, and a forward loop from the end of
  // its first round onwards.
  const bool playedThrough =
      !playback || playback->IsOver() || (playback->Clip()->loop && playback->Seconds() >= playback->Clip()->Length());
  // Conditions hold indices into the controller's list, which the animator's copy keeps in the
  // same order.
  const auto holds = [&](const auto& condition) { return condition.HoldsFor(parameters[condition.parameter].value); };
  const auto isTrigger = [&](const auto& condition) {
    return parameters[condition.parameter].kind == Parameter::Kind::Trigger;
  };

  for (const AnimatorController::Transition& transition : transitions) {
    if ((transition.atEnd && !playedThrough) || !std::ranges::all_of(transition.conditions, holds)) continue;
    // A lasting condition from any state would otherwise restart its own state every frame.
    if (!mayRestart && transition.to == cursors[layer].state && std::ranges::none_of(transition.conditions, isTrigger))
      continue;
    // Only the transition that is taken uses up its triggers; one passed over leaves them set.
    for (const AnimatorController::Condition& condition : transition.conditions) {
      if (isTrigger(condition)) parameters[condition.parameter].value = 0;
    }
    Enter(layer, transition.to, 0);
    return true;
  }
  return false;
}

}  // namespace engine
