#pragma once

#include "engine/render/drawing.h"

namespace engine {

/// What all cameras see now, ready for a window. Valid until the next call.
const Drawing& ComposeFrame();

}  // namespace engine
