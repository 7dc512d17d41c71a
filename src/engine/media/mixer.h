#pragma once

#include <atomic>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/media/sound_stream.h"

namespace engine {

class AudioClip;
class SoundDevice;
class Voice;

/// Makes the voices heard. The device's thread only adds up samples: it never waits for a file, allocates or frees.
/// Without a device nothing is decoded at all. A long clip is played as it is decoded, a short one decoded whole first.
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
    /// None while the sound is not ready: it is silent meanwhile.
    std::optional<SoundWindow> Window() const;
    /// Starts a loop again at its end. False once the sound has ended.
    bool Wrap(uint64_t frames);

    std::weak_ptr<const Voice> voice;
    /// One of the two.
    std::shared_future<Samples> samples;
    std::unique_ptr<SoundStream> stream;
    /// The decoded sound, once the game's thread has seen it ready: the device's thread never asks the future, which
    /// may wait for the thread that decoded it.
    const Samples* whole = nullptr;
    /// In the clip's frames, from the start of this time through it.
    double cursor = 0;
    /// The frames of the times before.
    uint64_t passStart = 0;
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
