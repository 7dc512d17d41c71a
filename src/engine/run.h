#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/content.h"
#include "engine/storage/storage.h"

namespace engine {

/// One run of the game, from launch to quit. There is at most one at a time; the next starts clean.
class Run {
 public:
  struct Options {
    std::shared_ptr<const Content> content;
    uint64_t seed = 1;
    /// See LoadPace.
    bool repeatable = true;
    /// Where files are kept; usually RootsOf(host).
    Roots roots;
    /// Gives the input and shows the frames; without one the run has neither.
    Host* host = nullptr;
    /// The machine stands in for a phone: the wheel pinches, minimising pauses, and the cursor cannot be hidden.
    bool handheld = false;
  };

  explicit Run(const Options& options);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  /// Quits: the quit hooks, then every disable and destroy hook.
  ~Run();

  /// One frame that lasts `seconds` of real time.
  void Step(float seconds);
  /// The app goes to the background, or comes back.
  void SetPaused(bool paused);
  /// The player has closed the window, or the game has asked to quit.
  bool WantsToQuit() const;

 private:
  void TakeEvents();

  Host* host;
  bool isPaused = false;
};

}  // namespace engine
