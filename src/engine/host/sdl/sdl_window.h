#pragma once

#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/host/sdl/sdl_painter.h"

struct SDL_Window;
struct SDL_Cursor;

namespace engine {

class SdlWindow : public Window {
 public:
  SdlWindow(const std::string& title, Resolution size, bool synchronised);

  /// Takes note of a new size. Called between frames.
  void Refresh();
  /// From the window's own coordinates to pixels from the bottom-left corner.
  Vec2 ToPixels(int x, int y) const;
  /// Whether presenting waits for the display.
  bool IsSynchronised() const { return painter.IsSynchronised(); }

  Resolution Size() const override { return pixels; }
  bool IsFullScreen() const override;
  std::vector<Resolution> Resolutions() const override;
  void SetResolution(Resolution size, bool fullScreen) override;
  void ShowCursor(bool shown) override;
  void SetCursor(const Bitmap* picture, Vec2 hotSpot) override;
  void SetTextEntry(bool active) override;
  void KeepAwake(bool awake) override;
  bool IsWatched() const override;
  void Present(const Drawing& drawing) override;
  Bitmap Capture(const Drawing& drawing) override;

 private:
  void KeepToRealSize();

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor;
  SdlPainter painter;
  Resolution pixels;
  Vec2 pixelsPerPoint{1, 1};
};

}  // namespace engine
