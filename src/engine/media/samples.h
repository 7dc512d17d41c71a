#pragma once

#include <vector>

namespace engine {

/// A decoded sound.
struct Samples {
  /// Frames to the second. A frame is one value for each channel.
  int frequency = 44100;
  int channels = 1;
  /// From -1 to 1, frame after frame.
  std::vector<float> values;

  int Frames() const { return static_cast<int>(values.size() / channels); }
};

}  // namespace engine
