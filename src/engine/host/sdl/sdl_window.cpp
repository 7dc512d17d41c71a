#include "engine/host/sdl/sdl_window.h"

#include <SDL.h>

#include "engine/host/sdl/window_size.h"

namespace engine {
namespace {

constexpr Resolution kSmallest{480, 270};
/// Offered beside the display's own modes, of which some systems report only one.
constexpr std::array<Resolution, 6> kCommonSizes{
    {{640, 360}, {800, 450}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}};
constexpr size_t kFewestResolutions = 3;

SDL_Window* Open(const std::string& title, Resolution size) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, kSmallest.width, kSmallest.height);
  return window;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Resolution size, bool synchronised)
    : window(Open(title, size), SDL_DestroyWindow),
      cursor(nullptr, SDL_FreeCursor),
      painter(window.get(), synchronised) {
  Refresh();
}

void SdlWindow::Refresh() {
  Resolution points;
  SDL_GetWindowSize(window.get(), &points.width, &points.height);
  const Resolution output = painter.OutputSize();
  if (std::min({points.width, points.height, output.width, output.height}) <= 0) return;
  pixels = output;
  pixelsPerPoint = Vec2(pixels.width, pixels.height) / Vec2(points.width, points.height);
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
  return {fromTop.x, static_cast<float>(pixels.height) - fromTop.y};
}

bool SdlWindow::IsFullScreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

std::vector<Resolution> SdlWindow::Resolutions() const {
  const int display = SDL_GetWindowDisplayIndex(window.get());
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(display, &desktop);
  const auto fits = [&](Resolution size) { return size.width <= desktop.w && size.height <= desktop.h; };

  std::set<Resolution> sizes;
  SDL_DisplayMode mode{};
  for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i) {
    if (fits({mode.w, mode.h})) sizes.insert({mode.w, mode.h});
  }
  for (const Resolution size : kCommonSizes) {
    if (fits(size) || sizes.size() < kFewestResolutions) sizes.insert(size);
  }
  return {sizes.begin(), sizes.end()};
}

// Full screen keeps the desktop's mode: the game is drawn sharp at any size, and the display need not switch.
void SdlWindow::SetResolution(Resolution size, bool fullScreen) {
  SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (fullScreen) return KeepToRealSize();
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window.get())));
  SDL_SetWindowSize(window.get(), size.width, size.height);
  SDL_SetWindowPosition(window.get(), centred, centred);
}

// Where no window manager carries out full screen, the window keeps its size while SDL takes it to be the display's,
// and the game would draw the display's size into it, cut off. Such a window stays a window, drawn at its own size.
void SdlWindow::KeepToRealSize() {
  const std::optional<Resolution> real = RealWindowSize(window.get());
  Resolution believed;
  SDL_GetWindowSize(window.get(), &believed.width, &believed.height);
  if (!real || *real == believed) return;
  SDL_SetWindowFullscreen(window.get(), 0);
  SDL_SetWindowSize(window.get(), real->width, real->height);
}

void SdlWindow::ShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::SetCursor(const Bitmap* picture, Vec2 hotSpot) {
  SDL_Cursor* made = nullptr;
  if (picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture->pixels.data()), picture->width, picture->height, 32,
        picture->width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    made = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    SDL_FreeSurface(surface);
  }
  SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
  cursor.reset(made);
}

void SdlWindow::SetTextEntry(bool active) {
  // Without an on-screen keyboard to hide, typing always comes through: cheat codes need no text field.
  if (active) {
    SDL_StartTextInput();
  } else if (SDL_HasScreenKeyboardSupport()) {
    SDL_StopTextInput();
  }
}

void SdlWindow::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool SdlWindow::IsWatched() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0; }

void SdlWindow::Present(const Drawing& drawing) { painter.Present(drawing); }

Bitmap SdlWindow::Capture(const Drawing& drawing) { return painter.Capture(drawing); }

}  // namespace engine
