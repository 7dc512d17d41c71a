#pragma once

#include "core/game.h"

namespace game {

/// The location map, with a button for each location.
class MapControl : public Component, public Single<MapControl> {};

}  // namespace game
