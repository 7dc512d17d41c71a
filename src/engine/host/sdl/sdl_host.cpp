/*
 * Runs the game on a desktop through SDL: it opens the window and sound, paces frames, gathers
 * input and finds the player's folders. `Video` starts SDL's video before `SdlHost` makes its
 * window and stops it after the window has gone. In a run, `AwaitFrame` sleeps until a frame is
 * due and returns the seconds since the last one, while `PollEvents` translates what SDL has
 * queued and passes on only real changes of the minimised state.
 */
#include "engine/host/sdl/sdl_host.h"

#include <SDL.h>

#include <fstream>
#include <thread>

#include "engine/base/heap.h"
#include "engine/host/sdl/sdl_events.h"
#include "engine/host/sdl/sdl_sound.h"
#include "engine/host/sdl/sdl_window.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
/// A frame may start this early, so that sleeping never makes it miss a display that runs at about our rate.
constexpr auto kEarly = std::chrono::milliseconds(2);

class Video {
 public:
  Video() {
    // Without these two, SDL would also report a touch as a mouse event and the reverse, so one
    // tap could count twice. The hints are set before video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    // Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name, through the hint or its environment variable, is
    // accepted even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run when a constructor throws, so video is stopped by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("Cannot open a window: there is no display");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

fs::path FromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = SDL_getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? fs::path(value) : fallback;
}

/// The desktop's own setting, which may be in the player's language, or else "Documents" at home.
fs::path FindDocumentsFolder(const fs::path& home) {
  constexpr std::string_view kSetting = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  std::ifstream settings(FromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kSetting) || !line.ends_with('"')) continue;
    const std::string folder = line.substr(kSetting.size(), line.size() - kSetting.size() - 1);
    // With a home of /home/player, the setting "$HOME/Papers" gives /home/player/Papers. A file
    // that cannot be opened yields no lines, which leads to the fallback below.
    return folder.starts_with(kHome) ? home.string() + folder.substr(kHome.size()) : folder;
  }
  return home / "Documents";
}

class SdlHost : public Host {
 public:
  explicit SdlHost(const SdlHostSettings& settings)
      : settings(settings), window(settings.title, settings.size, settings.paced) {}

  Window& GetWindow() override { return window; }
  SoundDevice* GetSoundDevice() override { return sound.get(); }
  bool IsHeadless() const override { return false; }

  // Some puzzles move by a step per frame, so a faster display must not make more frames.
  float AwaitFrame() override {
    if (settings.paced) {
      // After a late frame the schedule starts again from now, so lost frames are not made up in a
      // burst.
      due = std::max(due + kFrame, Clock::now());
      std::this_thread::sleep_until(window.IsSynchronised() ? due - kEarly : due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
  }

  std::span<const HostEvent> PollEvents() override {
    // The span returned points into this vector, so it holds only until the next call.
    polled.clear();
    SDL_PumpEvents();
    window.Refresh();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      auto translated = TranslateEvent(event, window);
      if (translated && IsNews(*translated)) polled.push_back(std::move(*translated));
    }
    return polled;
  }

  bool OpenLink(const std::string& url) override {
    // Other schemes, such as file paths, are refused before the system sees them. The comparison
    // is case-sensitive.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isLink && SDL_OpenURL(url.c_str()) == 0;
  }

  fs::path DataFolder() const override { return settings.dataFolder; }
  fs::path DocumentsFolder() const override {
    return FindDocumentsFolder(FromEnvironment("HOME", settings.dataFolder));
  }
  std::string ApplicationName() const override { return settings.title; }
  int MemoryMegabytes() const override { return SDL_GetSystemRAM(); }

 private:
  /// SDL also calls it "restored" when a window stops being maximised.
  bool IsNews(const HostEvent& event) {
    const auto* change = std::get_if<events::MinimisedChanged>(&event);
    // The new state is stored as it is compared, so asking twice about one event would answer
    // false the second time.
    return !change || std::exchange(minimised, change->minimised) != change->minimised;
  }

  SdlHostSettings settings;
  // Members are made in this order and destroyed in reverse: video must stand before the window,
  // and `frameStart` before `due`, which copies it.
  Video video;
  SdlWindow window;
  std::unique_ptr<SoundDevice> sound = OpenSdlSoundDevice();
  std::vector<HostEvent> polled;
  bool minimised = false;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point due = frameStart;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const SdlHostSettings& settings) {
  KeepTheHeapSmall();
  return std::make_unique<SdlHost>(settings);
}

fs::path UserDataFolder(const std::string& program) {
  // SDL allocates the string, so SDL_free has to release it; the path returned holds its own copy.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("Cannot make a folder for saved games: {}", SDL_GetError()));
  return folder.get();
}

}  // namespace engine
