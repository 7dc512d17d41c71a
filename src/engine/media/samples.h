#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

/// A decoded sound.
struct Samples {
  static constexpr float kLoudest = 32767;

  /// A level from -1 to 1 as a value; beyond is clipped and a NaN is silence.
  static int16_t ValueOf(float level) {
    return std::isnan(level) ? 0 : static_cast<int16_t>(std::clamp(level, -1.f, 1.f) * kLoudest);
  }
  static float LevelOf(int16_t value) { return static_cast<float>(value) / kLoudest; }

  /// Frames to the second. A frame is one value for each channel.
  int frequency = 44100;
  int channels = 1;
  /// Frame after frame, in 16 bits as a sound file holds them: half the memory of floats, which long tunes need.
  std::vector<int16_t> values;

  int Frames() const { return static_cast<int>(values.size() / channels); }
};

}  // namespace engine
