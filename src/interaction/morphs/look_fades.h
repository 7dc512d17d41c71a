// The two halves of a cross-fade between the looks of a morphing thing. The sprites of a look's children fade along
// and lose their own tints. A look that is missing, or goes meanwhile, is left alone.
#pragma once

#include "core/game.h"

namespace game {

/// To opaque white.
Routine FadeLookIn(Ref<Object> look, float seconds);
Routine FadeLookOut(Ref<Object> look, float seconds);

}  // namespace game
