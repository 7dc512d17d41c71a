/*
 * Applies a list of state changes to the map's locations by object name, then has the map take
 * over and save the result. The current location is noted beforehand and restored at the end,
 * unless a mark named it.
 */
#include "desktop/ui/map/location_marks.h"

#include "desktop/ui/map/map_control.h"

namespace game {
namespace {

using State = LocationControl::LocationState;

bool IsCurrent(State state) { return state == State::currentWithoutAction || state == State::currentWithAction; }

}  // namespace

DESCRIBE_RECORD(LocationMarks::Mark, FIELDS(location, state, from));
DESCRIBE(LocationMarks, Component, FIELDS(marks), ACTIONS(Apply));

void LocationMarks::Apply() {
  const auto map = MapControl::Instance();
  if (!map) return;
  // Setting a location clears the current one, which is the player's place still.
  Ref<LocationControl> here;
  State hereState = State::regular;
  for (const Ref<LocationControl>& location : map->Locations()) {
    if (location && IsCurrent(location->state)) std::tie(here, hereState) = std::tie(location, location->state);
  }
  for (const Mark& mark : marks) {
    for (const Ref<LocationControl>& location : map->Locations()) {
      if (!location || location->Owner().Name() != mark.location) continue;
      // The state is compared as earlier marks left it: after one SetLocation, a place that was
      // currentWithAction reads as withAction.
      if (!mark.from.empty() && std::ranges::find(mark.from, location->state) == mark.from.end()) continue;
      location->SetLocation(mark.state);
      if (location == here) here = nullptr;
    }
  }
  if (here && !IsCurrent(here->state)) here->SetLocation(hereState);
  // SaveMap writes the map's list, not the locations, so UpdateMap has to fill that list first.
  map->UpdateMap();
  map->SaveMap();
}

}  // namespace game
