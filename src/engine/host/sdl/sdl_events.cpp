/*
 * Turns one SDL event into the engine's own event, or into nothing. `TranslateEvent` picks a
 * helper by the event's type, and positions pass through the window to become its pixels. No state
 * is kept between calls, so repeated reports of the same window state come out as repeated events,
 * and the caller has to drop them.
 */
#include "engine/host/sdl/sdl_events.h"

#include <SDL.h>

#include "engine/host/sdl/sdl_window.h"

namespace engine {
namespace {

using Translated = std::optional<HostEvent>;

// Keys whose codes cannot be reached by counting from a first one. Two codes may share a key: the
// back button of a phone acts as escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {{SDLK_ESCAPE, Key::escape},
                                                      {SDLK_AC_BACK, Key::escape},
                                                      {SDLK_RETURN, Key::enter},
                                                      {SDLK_KP_ENTER, Key::keypadEnter},
                                                      {SDLK_SPACE, Key::space},
                                                      {SDLK_TAB, Key::tab},
                                                      {SDLK_BACKSPACE, Key::backspace},
                                                      {SDLK_DELETE, Key::del},
                                                      {SDLK_HOME, Key::home},
                                                      {SDLK_END, Key::end},
                                                      {SDLK_PAGEUP, Key::pageUp},
                                                      {SDLK_PAGEDOWN, Key::pageDown},
                                                      {SDLK_LEFT, Key::left},
                                                      {SDLK_RIGHT, Key::right},
                                                      {SDLK_UP, Key::up},
                                                      {SDLK_DOWN, Key::down},
                                                      {SDLK_LSHIFT, Key::leftShift},
                                                      {SDLK_RSHIFT, Key::rightShift},
                                                      {SDLK_LCTRL, Key::leftControl},
                                                      {SDLK_RCTRL, Key::rightControl},
                                                      {SDLK_LALT, Key::leftAlt},
                                                      {SDLK_RALT, Key::rightAlt}};

Key ToKey(SDL_Keycode code) {
  const auto counted = [code](Key first, SDL_Keycode firstCode) {
    // Counting on from the first key needs the letters, digits and function keys of `Key` to stand
    // in SDL's order without gaps: SDLK_c is two past SDLK_a, so it gives the key two past
    // `Key::a`.
    return static_cast<Key>(static_cast<int>(first) + (code - firstCode));
  };
  if (code >= SDLK_a && code <= SDLK_z) return counted(Key::a, SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return counted(Key::digit0, SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return counted(Key::f1, SDLK_F1);
  const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
  return named != std::end(kNamedKeys) ? named->second : Key::none;
}

Translated FromKey(const SDL_KeyboardEvent& event) {
  // The key code follows the player's keyboard layout, not the key's place on the board.
  const Key key = ToKey(event.keysym.sym);
  if (key == Key::none) return {};
  return events::KeyChanged{key, event.state == SDL_PRESSED, event.repeat != 0};
}

Translated FromButton(const SDL_MouseButtonEvent& event, const SdlWindow& window) {
  // SDL numbers left, middle and right as 1, 2 and 3, so this drops the extra side buttons, which
  // would otherwise be taken for the middle one below.
  if (event.button > SDL_BUTTON_RIGHT) return {};
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::right
                                                                : MouseButton::middle;
  return events::MouseButtonChanged{button, event.state == SDL_PRESSED, window.ToPixels(event.x, event.y)};
}

Translated FromFinger(const SDL_TouchFingerEvent& event, const SdlWindow& window) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};  // A track pad moves the mouse.
  using Change = events::FingerChanged::Change;
  const Change change = event.type == SDL_FINGERDOWN ? Change::down
                        : event.type == SDL_FINGERUP ? Change::up
                                                     : Change::moved;
  const Resolution size = window.Size();
  // SDL gives a finger's place as a share of the window, from 0 to 1 with y downwards. Here y is
  // turned upwards: (0.25, 0.25) in a window of 1280 by 720 becomes (320, 540).
  return events::FingerChanged{change, event.fingerId, Vec2(event.x, 1 - event.y) * Vec2(size.width, size.height)};
}

Translated FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Both other cases mean that the window is not minimised. Maximising a window that was
      // already visible therefore reports false again.
      return events::MinimisedChanged{event.event == SDL_WINDOWEVENT_MINIMIZED};
    default:
      return {};
  }
}

}  // namespace

// SDL_Event is a union, so each case may read only the member that belongs to its type.
Translated TranslateEvent(const SDL_Event& event, const SdlWindow& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return events::MouseMoved{window.ToPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromButton(event.button, window);
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a step that smooth wheels and track pads send,
      // which the whole-number fields lose.
      return events::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      // Text comes apart from the keys: typing a letter can give both a key event and this one,
      // with layout and shift already applied to the text.
      return events::TextTyped{event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return events::QuitRequested{};
    default:
      return {};
  }
}

}  // namespace engine
