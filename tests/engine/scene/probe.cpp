/*
 * Collects event texts in one list that outlives a single test; reading the list empties it, so
 * each check starts afresh.
 */
#include "probe.h"

namespace engine {
namespace {

std::vector<std::string> events;

}  // namespace

DESCRIBE(Probe, Component, FIELDS(notesFrames));

std::vector<std::string> Happened() { return std::exchange(events, {}); }
void Note(std::string event) { events.push_back(std::move(event)); }

void Probe::Hook(const std::string& hook) {
  const std::string event = Name() + "." + hook;
  Note(event);
  // The note comes first, so notes made by the action itself follow the hook's own.
  if (when->contains(event)) when->at(event)(*this);
}

}  // namespace engine
