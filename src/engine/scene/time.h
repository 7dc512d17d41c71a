#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds since the run began. They move once a frame; scaled time stands still at scale 0.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// After a hitch the game falls behind rather than leap: no frame adds more scaled time than this.
  static constexpr float kLongestStep = 1.f / 3;

  static double Now();
  static double RealNow();
  /// The length of this frame, or of the fixed step while one runs.
  static float Delta();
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
};

}  // namespace engine
