/*
 * Reads delayed calls from scene data and fires them. Every wait goes through InvokeAfter;
 * whichever component runs that routine decides how long it can live.
 */
#include "minigames/framework/delayed_events.h"

#include "engine/content/reader.h"
#include "minigames/framework/minigame.h"

namespace game {
namespace {

// A list, or a node with a "call" key, is read as the calls themselves, which leaves the delay at
// its default of 0. Other nodes are read field by field.
template <class Entry, EventList Entry::* calls>
void ReadEntry(Entry& entry, const Node& node, Reader& reader) {
  if (!node.IsList() && !node.Find("call")) return reader.ReadFields(TypeOf<Entry>(), &entry, node);
  entry.*calls = reader.Read<EventList>(node);
}

constexpr auto kReadDelayedEvents = ReadEntry<DelayedEvents, &DelayedEvents::eventTotrigger>;
constexpr auto kReadEventToInvoke = ReadEntry<EventToInvoke, &EventToInvoke::eventToTrigger>;

}  // namespace

DESCRIBE_RECORD(DelayedEvents, FIELDS(eventDelay, eventTotrigger), READ_WITH(kReadDelayedEvents));
DESCRIBE_RECORD(EventToInvoke, FIELDS(delayTime, eventToTrigger), READ_WITH(kReadEventToInvoke));
DESCRIBE(DelayedEvent, Component, FIELDS(delayTime, delayedEvent), ACTIONS(InvokeEvent));

// The events are taken by value because the routine resumes after its caller has returned.
Routine InvokeAfter(float seconds, EventList events) {
  co_await Seconds(seconds);
  events.Invoke();
}

void DelayedEvents::Invoke() const {
  if (const Ref<Minigame> minigame = Minigame::CurrentMinigame()) minigame->InvokeDelayedEvent(*this);
}

Routine DelayedEvents::InvokeEvent() const { return InvokeAfter(eventDelay, eventTotrigger); }
Routine EventToInvoke::InvokeEvent() const { return InvokeAfter(delayTime, eventToTrigger); }

void RunEvents(const std::vector<DelayedEvents>& events) {
  for (const DelayedEvents& entry : events) entry.Invoke();
}

// Tests for a minigame first, since RunEvents would silently drop each entry without one.
void RunEventsOr(Component& fallback, const std::vector<DelayedEvents>& events) {
  Minigame::CurrentMinigame() ? RunEvents(events) : RunEventsOn(fallback, events);
}

}  // namespace game
