/*
 * Asks the X server itself for the window's size, and gives none on other video systems or when a
 * query fails.
 */
#include "engine/host/sdl/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

std::optional<Resolution> RealWindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo system;
  // SDL reads this version before it fills in the rest, so it must be set first.
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0) return std::nullopt;
  return Resolution{attributes.width, attributes.height};
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace engine
