#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Draws a line around the sprites of an object and of those below it, from now on.
void AddOutline(Object& object, Color color = {1, 0.8f, 0.2f}, float width = 0.05f);

}  // namespace engine
