#pragma once

#include "core/game.h"

namespace game {

/// Calls that a scene wires, and how many scaled seconds they come late. Without a delay a scene may write just a call.
struct DelayedEvents {
  float eventDelay = 0;
  EventList eventTotrigger;

  /// Runs on the current minigame, so it fires even after its owner has gone. Without a minigame nothing happens.
  void Invoke() const;
  /// The wait and the calls, for a component to run itself. It works on a copy of this entry.
  Routine InvokeEvent() const;
};

/// The same for the counters, states and sequences, which run their entries themselves.
struct EventToInvoke {
  float delayTime = 0;
  EventList eventToTrigger;

  Routine InvokeEvent() const;
};
using EventsToInvoke = EventToInvoke;

/// Invokes `events` after a wait, which takes at least a frame.
Routine InvokeAfter(float seconds, EventList events);

// A list runs in one of three ways. In all, the entries run side by side, so all delays count from now.

/// On the current minigame; nothing happens without one.
void RunEvents(const std::vector<DelayedEvents>& events);

/// On `host`, and so only for as long as that is active.
template <class Entry>
void RunEventsOn(Component& host, const std::vector<Entry>& events) {
  for (const Entry& entry : events) host.StartRoutine(entry.InvokeEvent());
}

/// On the current minigame when there is one, else on `fallback`.
void RunEventsOr(Component& fallback, const std::vector<DelayedEvents>& events);

/// One after another: each delay counts from the entry before.
template <class Entry>
Routine InvokeInOrder(std::vector<Entry> events) {
  for (const Entry& entry : events) co_await entry.InvokeEvent();
}

/// On `host`, side by side or one after another.
template <class Entry>
void RunEventsOn(Component& host, const std::vector<Entry>& events, bool inParallel) {
  if (inParallel) return RunEventsOn(host, events);
  host.StartRoutine(InvokeInOrder(events));
}

/// Fires one list some time after it is told to.
class DelayedEvent : public Component {
 public:
  float delayTime = 0;
  EventList delayedEvent;

  void InvokeEvent() { StartRoutine(InvokeAfter(delayTime, delayedEvent)); }
};

}  // namespace game
