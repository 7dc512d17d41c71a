#pragma once

#include "desktop/ui/map/location_control.h"

namespace game {

/// How a scene changes places of the map, which outlasts it: where the story closes a place or finishes it. The map
/// keeps the change with the profile, and the player's own place stays marked as it was.
class LocationMarks : public Component {
 public:
  struct Mark {
    /// The location's object, label*scene.
    std::string location;
    LocationControl::LocationState state = LocationControl::LocationState::regular;
    /// The states from which it changes; none means any.
    std::vector<LocationControl::LocationState> from;
  };

  std::vector<Mark> marks;

  void Apply();
};

}  // namespace game
