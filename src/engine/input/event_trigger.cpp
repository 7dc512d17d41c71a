/*
 * Keeps one event list for each kind of pointer event, found through a table of member pointers
 * that the event's number indexes. Lookup, clearing and the search for the first entry share this
 * table, so its order must match the enum's.
 */
#include "engine/input/event_trigger.h"

#include "engine/content/describe.h"

namespace engine {
namespace {

using Trigger = EventTrigger;

/// In the order of PointerEvent.
constexpr std::array kLists{&Trigger::pointerEnter, &Trigger::pointerExit,  &Trigger::pointerDown,
                            &Trigger::pointerUp,    &Trigger::pointerClick, &Trigger::beginDrag,
                            &Trigger::drag,         &Trigger::endDrag,      &Trigger::scroll};
// Catches a kind added without its list, but not two lists in the wrong order.
static_assert(kLists.size() == static_cast<size_t>(PointerEvent::Count));

}  // namespace

DESCRIBE(EventTrigger, Component,
         FIELDS(pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag, scroll));

EventList& EventTrigger::ListFor(PointerEvent event) { return this->*kLists.at(static_cast<size_t>(event)); }

void EventTrigger::Clear() {
  for (const auto list : kLists) this->*list = {};
}

std::optional<PointerEvent> EventTrigger::FirstEntry() const {
  const auto writtenAt = [this](PointerEvent event) {
    return (this->*kLists.at(static_cast<size_t>(event))).WrittenAt();
  };
  std::optional<PointerEvent> first;
  for (int kind = 0; kind < static_cast<int>(PointerEvent::Count); ++kind) {
    const auto event = static_cast<PointerEvent>(kind);
    // The comparison is strict, so on a tie the kind that comes first in the enum stays. With
    // pointerDown written at 5 and pointerClick at 2, the click wins.
    if (Handles(event) && (!first || writtenAt(event) < writtenAt(*first))) first = event;
  }
  return first;
}

bool EventTrigger::Handles(PointerEvent event) const {
  const EventList& list = this->*kLists.at(static_cast<size_t>(event));
  return list.IsSet() || list.HasListeners();
}

void AddPointerEntry(const Ref<Object>& object, PointerEvent event, ListenerOwner owner,
                     std::function<void()> callback) {
  // An existing trigger is reused, so repeated calls gather their listeners on one component.
  object->GetOrAdd<EventTrigger>()->ListFor(event).AddListener(std::move(owner), std::move(callback));
}

}  // namespace engine
