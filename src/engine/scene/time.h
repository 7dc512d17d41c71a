#pragma once

#include <cstdint>

#include "engine/base/per_run.h"

namespace engine {

/// The game's clocks, in seconds since the run began. They move once a frame; scaled time stands still at scale 0.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// After a hitch the game falls behind rather than leap: no frame adds more scaled time than this.
  static constexpr float kLongestStep = 1.f / 3;

  static double Now();
  static double RealNow();
  /// The length of this frame, or of the fixed step while one runs. Inline: many components ask for it every frame.
  static float Delta() { return clocks->delta; }
  static float RealDelta();
  static int64_t Frame();

  static float Scale();
  /// Takes effect from the next frame.
  static void SetScale(float scale);

 private:
  friend class Run;
  static void BeginFrame(float realSeconds);
  /// Enters the next fixed step that is due; false when the steps have caught up with the frame.
  static bool NextFixedStep();

  struct Clocks {
    double now = 0, realNow = 0, fixedNow = 0;
    /// Delta's answer: the frame's length, or the fixed step's while one runs.
    float delta = 0;
    float frameDelta = 0, realDelta = 0, scale = 1;
    int64_t frame = 0;
  };
  static inline PerRun<Clocks> clocks;
};

}  // namespace engine
