#pragma once

#include <vector>

#include "engine/host/sound_device.h"

namespace engine {

/// Gives the mix when the test asks for it.
class Ear : public SoundDevice {
 public:
  void SetFeed(Feed newFeed) override { feed = std::move(newFeed); }

  std::vector<float> Listen(float seconds) const {
    std::vector<float> heard(2 * static_cast<size_t>(seconds * kFrequency));
    feed(heard);
    return heard;
  }
  /// Left and right at the end of that time.
  std::vector<float> After(float seconds) const {
    const std::vector<float> heard = Listen(seconds);
    return {heard.end() - 2, heard.end()};
  }

 private:
  Feed feed;
};

}  // namespace engine
