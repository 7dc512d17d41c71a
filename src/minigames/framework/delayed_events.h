#pragma once

#include "core/game.h"

namespace game {

/// Calls that a scene wires, and how many scaled seconds they come late.
struct DelayedEvents {
  float eventDelay = 0;
  EventList eventTotrigger;

  /// Runs on the current minigame, so it fires even after its owner has gone. Without a minigame nothing happens.
  void Invoke() const;
  /// The wait and the calls, for a component to run itself. It works on a copy of this entry.
  Routine InvokeEvent() const;
};

/// Invokes each entry; all delays count from now.
void RunEvents(const std::vector<DelayedEvents>& events);
/// The same on `host`, with or without a minigame.
void RunEventsOn(Component& host, const std::vector<DelayedEvents>& events);

}  // namespace game
