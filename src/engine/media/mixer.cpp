#include "engine/media/mixer.h"

#include "engine/base/per_run.h"
#include "engine/host/sound_device.h"
#include "engine/media/audio_clip.h"
#include "engine/media/voice.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.008f;
constexpr float kGlideStep = 1 / (kGlideSeconds * SoundDevice::kFrequency);

PerRun<Mixer> mixer;

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

void Mixer::UseDevice(SoundDevice* newDevice) {
  if (device) device->SetFeed({});
  channels.clear();
  device = newDevice;
  if (device) device->SetFeed([this](std::span<float> out) { Mix(out); });
}

void Mixer::Add(const std::shared_ptr<Voice>& voice, AudioClip& clip) {
  if (!device) return;
  Channel channel{.voice = voice, .samples = clip.Decoding()};
  const std::scoped_lock lock(mutex);
  channels.push_back(std::move(channel));
}

void Mixer::FollowVoices() {
  // Freed after the lock is released: the last holder of a decoding has to wait for it.
  std::vector<std::shared_future<Samples>> spent;
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels) {
    channel.Follow();
    if (channel.IsSpent()) spent.push_back(channel.samples);
  }
  std::erase_if(channels, std::mem_fn(&Channel::IsSpent));
}

void Mixer::Mix(std::span<float> out) {
  if (isSuspended) return;
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels) channel.MixInto(out);
  for (float& value : out) value = std::clamp(value, -1.f, 1.f);
}

void Mixer::Channel::Follow() {
  if (const std::shared_ptr<const Voice> leader = voice.lock()) {
    loop = leader->loop;
    isHeld = leader->paused;
    ringsOut = leader->IsAtEnd() && !leader->paused;
    wantedGain = isHeld || !(leader->volume > 0) ? 0 : std::min(leader->volume, 1.f);
  } else if (!ringsOut) {
    isCutOff = true;
    wantedGain = 0;
  }
  // A sound keeps the attack that it was made with.
  if (cursor == 0) gain = wantedGain;
}

void Mixer::Channel::MixInto(std::span<float> out) {
  if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const Samples& clip = samples.get();
  const auto frames = static_cast<size_t>(clip.Frames());
  const auto end = static_cast<double>(frames);
  const double step = static_cast<double>(clip.frequency) / SoundDevice::kFrequency;
  hasEnded |= frames == 0;

  for (size_t i = 0; i + 1 < out.size() && !hasEnded && !(isHeld && gain == 0); i += 2) {
    gain += std::clamp(wantedGain - gain, -kGlideStep, kGlideStep);
    const auto frame = static_cast<size_t>(cursor);
    const size_t next = frame + 1 < frames ? frame + 1 : (loop ? 0 : frame);
    const auto between = static_cast<float>(cursor - static_cast<double>(frame));
    for (int side = 0; side < 2; ++side) {
      const int16_t* values = clip.values.data() + std::min(side, clip.channels - 1);
      const float from = Samples::LevelOf(values[frame * clip.channels]);
      out[i + side] += gain * std::lerp(from, Samples::LevelOf(values[next * clip.channels]), between);
    }
    cursor += step;
    if (cursor >= end) {
      hasEnded = !loop;
      if (loop) cursor = std::fmod(cursor, end);
    }
  }
}

}  // namespace engine
