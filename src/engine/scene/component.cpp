/*
 * Ties components to the engine: enabling goes through Lifecycle, routines go through Task, and
 * the destructor takes attached components out of the counts.
 */
#include "engine/scene/component.h"

#include "engine/base/class_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/task.h"

namespace engine {
namespace {

// `code` is a parameter by value, so the coroutine keeps it alive across the wait.
Routine CallAfter(float seconds, std::function<void()> code) {
  co_await Seconds(seconds);
  code();
}

}  // namespace

Component::~Component() {
  // The counts cover attached components only; lowering one that stands at 0 would wrap round.
  if (!attachedTo) return;
  --attached;
  if ((ownFarewells & kOwnQuitHook) != 0) --withQuitHooks;
}

std::string Component::Whereabouts() const {
  return ClassName(typeid(*this)) + (attachedTo ? " on " + attachedTo->Whereabouts() : "");
}

void Component::SetEnabled(bool on) {
  isEnabled = on;
  if (attachedTo) Lifecycle::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !attachedTo->IsActiveInHierarchy()) return {};
  return Task::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() const { Task::StopAllOf(*this); }

RoutineHandle Component::After(float seconds, std::function<void()> code) {
  return StartRoutine(CallAfter(seconds, std::move(code)));
}

}  // namespace engine
