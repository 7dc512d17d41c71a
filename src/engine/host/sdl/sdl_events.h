#pragma once

#include <optional>

#include "engine/host/events.h"

union SDL_Event;

namespace engine {

class SdlWindow;

/// None for events that the game has no use for.
std::optional<HostEvent> TranslateEvent(const SDL_Event& event, const SdlWindow& window);

}  // namespace engine
