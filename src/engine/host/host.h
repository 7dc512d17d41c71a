#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/host/events.h"

namespace engine {

struct Bitmap;
struct Drawing;
class SoundDevice;

/// A size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;

  auto operator<=>(const Resolution&) const = default;
};

/// The surface that the game is shown on.
class Window {
 public:
  virtual ~Window() = default;

  /// In real pixels, also on a high-density screen. It changes only between frames.
  virtual Resolution Size() const = 0;
  virtual bool IsFullScreen() const = 0;
  /// What the display offers, smallest first; never fewer than three.
  virtual std::vector<Resolution> Resolutions() const = 0;
  virtual void SetResolution(Resolution size, bool fullScreen) = 0;

  virtual void ShowCursor(bool shown) = 0;
  /// The hot spot is in pixels from the picture's top-left corner. No picture restores the system's arrow.
  virtual void SetCursor(const Bitmap* picture, Vec2 hotSpot) = 0;
  /// Tells the system that a text field has the focus, so that it can offer its keyboard.
  virtual void SetTextEntry(bool active) = 0;
  virtual void KeepAwake(bool awake) = 0;

  /// Whether anybody would see a frame. If not, none needs to be drawn.
  virtual bool IsWatched() const = 0;
  virtual void Present(const Drawing& drawing) = 0;
  /// The pixels that presenting the drawing would show.
  virtual Bitmap Capture(const Drawing& drawing) = 0;
};

/// The one door to the machine. A port, or a run without a display, is one subclass.
class Host {
 public:
  /// The latest host that was made and still exists. Throws if there is none.
  static Host& Current();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  virtual Window& GetWindow() = 0;
  /// Null on a machine without one.
  virtual SoundDevice* GetSoundDevice() { return nullptr; }

  /// A headless host has no display or sound device, and its time is not the wall clock's.
  virtual bool IsHeadless() const = 0;
  /// Waits until the next frame is due and returns the real seconds that it stands for.
  virtual float AwaitFrame() = 0;
  /// What has happened since the last call, oldest first. Valid until the next call.
  virtual std::span<const HostEvent> PollEvents() = 0;

  /// Hands a web or "mailto:" link to the system. Returns whether it was taken.
  virtual bool OpenLink(const std::string& url) = 0;
  /// Where saved games and preferences are kept.
  virtual std::filesystem::path DataFolder() const = 0;
  virtual std::filesystem::path DocumentsFolder() const = 0;
  /// The name that the system knows the running program by.
  virtual std::string ApplicationName() const = 0;
  virtual int MemoryMegabytes() const = 0;

 protected:
  Host();
};

}  // namespace engine
