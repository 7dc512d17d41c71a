#pragma once

#include <optional>

#include "engine/host/host.h"

struct SDL_Window;

namespace engine {

/// The size that the window has on the display, in its own coordinates, where the system can tell. SDL takes a
/// request for full screen as carried out once it has waited a moment, even where nothing on the display did it.
std::optional<Resolution> RealWindowSize(SDL_Window* window);

}  // namespace engine
