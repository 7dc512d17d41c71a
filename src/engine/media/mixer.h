#pragma once

#include <atomic>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/media/samples.h"

namespace engine {

class AudioClip;
class SoundDevice;
class Voice;

/// Makes the voices heard. The device's thread only adds up samples: it never waits for a file, allocates or frees.
/// Without a device nothing is decoded at all.
class Mixer {
 public:
  /// The mixer of this run.
  static Mixer& Get();

  ~Mixer() { UseDevice(nullptr); }

  void UseDevice(SoundDevice* newDevice);
  bool HasDevice() const { return device != nullptr; }
  void SetSuspended(bool suspended) { isSuspended = suspended; }

  /// It is silent until the next FollowVoices.
  void Add(const std::shared_ptr<Voice>& voice, AudioClip& clip);
  /// Takes over the voices' settings, all at one instant, and forgets what has died away.
  void FollowVoices();

 private:
  struct Channel {
    void Follow();
    void MixInto(std::span<float> out);
    bool IsSpent() const { return hasEnded || (isCutOff && gain == 0); }

    std::weak_ptr<const Voice> voice;
    std::shared_future<Samples> samples;
    /// In the clip's frames.
    double cursor = 0;
    /// Glides to `wantedGain`, since a jump would click.
    float gain = 0;
    float wantedGain = 0;
    bool loop = false;
    bool isHeld = true;
    /// The device lags a little behind the game, so a voice that ran its course is played out after it has gone.
    bool ringsOut = false;
    bool isCutOff = false;
    bool hasEnded = false;
  };

  void Mix(std::span<float> out);

  SoundDevice* device = nullptr;
  std::atomic<bool> isSuspended = false;
  std::mutex mutex;
  std::vector<Channel> channels;
};

}  // namespace engine
