#pragma once

#include <functional>
#include <span>

namespace engine {

/// A pair of loudspeakers.
class SoundDevice {
 public:
  static constexpr int kFrequency = 44100;
  /// Adds sound to a stretch of silence: left and right values in turn, from -1 to 1. Called on the device's thread.
  using Feed = std::function<void(std::span<float>)>;

  virtual ~SoundDevice() = default;

  /// Once this returns, the feed before it is not called any more. An empty one gives silence.
  virtual void SetFeed(Feed feed) = 0;
};

}  // namespace engine
