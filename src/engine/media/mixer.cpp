/*
 * Mixes the voices into the device's stereo output, shared between two threads. The game's thread
 * adds channels and copies the voices' settings into them, while the device's thread calls Mix,
 * which works from those copies and never touches a voice. One mutex guards the channels.
 */
#include "engine/media/mixer.h"

#include "engine/base/per_run.h"
#include "engine/host/sound_device.h"
#include "engine/media/audio_clip.h"
#include "engine/media/voice.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.008f;
// The most that a gain may change in one output frame, so a glide from 0 to 1 takes 8
// milliseconds.
constexpr float kGlideStep = 1 / (kGlideSeconds * SoundDevice::kFrequency);

PerRun<Mixer> mixer;

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

void Mixer::UseDevice(SoundDevice* newDevice) {
  // The feed is taken away first, because the channels are then cleared without the lock.
  if (device) device->SetFeed({});
  channels.clear();
  device = newDevice;
  if (device) device->SetFeed([this](std::span<float> out) { Mix(out); });
}

void Mixer::Add(const std::shared_ptr<Voice>& voice, AudioClip& clip) {
  if (!device) return;
  Channel channel{.voice = voice};
  if (clip.IsStreamed()) {
    channel.stream = std::make_unique<SoundStream>(clip.File());
  } else {
    channel.samples = clip.Decoding();
  }
  // Locked only now, so that opening a stream or starting a decoding doesn't hold up the device's
  // thread.
  const std::scoped_lock lock(mutex);
  channels.push_back(std::move(channel));
}

void Mixer::FollowVoices() {
  // Freed after the lock is released: the last holder of a decoding or a stream has to wait for it.
  std::vector<Channel> spent;
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels) {
    channel.Follow();
    if (channel.IsSpent()) spent.push_back(std::move(channel));
  }
  // The spent channels have been moved from, but a move leaves their flags and gain as they were,
  // so the same test still finds them.
  std::erase_if(channels, std::mem_fn(&Channel::IsSpent));
}

void Mixer::Mix(std::span<float> out) {
  // No cursor moves meanwhile, so each sound goes on from where it was.
  if (isSuspended) return;
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels) channel.MixInto(out);
  for (float& value : out) value = std::clamp(value, -1.f, 1.f);
}

void Mixer::Channel::Follow() {
  if (!stream && !whole && samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Points into the future's shared state, which `samples` keeps alive and which stays put when
    // the channel is moved.
    whole = &samples.get();
  }
  if (const std::shared_ptr<const Voice> leader = voice.lock()) {
    loop = leader->loop;
    isHeld = leader->paused;
    ringsOut = leader->IsAtEnd() && !leader->paused;
    // Written as a negation so that a NaN volume also gives silence.
    wantedGain = isHeld || !(leader->volume > 0) ? 0 : std::min(leader->volume, 1.f);
  } else if (!ringsOut) {
    // The voice went before its end, so the sound glides to silence and is then spent. One that
    // hasn't begun is spent at once, as its gain is set to 0 below.
    isCutOff = true;
    wantedGain = 0;
  }
  // A sound keeps the attack that it was made with.
  if (cursor == 0) gain = wantedGain;
}

std::optional<SoundWindow> Mixer::Channel::Window() const {
  if (stream) return stream->Window();
  if (!whole) return std::nullopt;
  return SoundWindow::Of(*whole);
}

void Mixer::Channel::MixInto(std::span<float> out) {
  const std::optional<SoundWindow> window = Window();
  if (!window) return;
  // Clip frames for each output frame: a clip at half the device's frequency moves on by 0.5.
  const double step = static_cast<double>(window->frequency) / SoundDevice::kFrequency;
  // An empty sound ends here, which also keeps Wrap from dividing by zero.
  hasEnded |= window->frames == 0;

  // A held channel goes on until its gain has reached 0, then keeps its cursor for the resume.
  for (size_t i = 0; Wrap(window->frames) && i + 1 < out.size() && !(isHeld && gain == 0); i += 2) {
    const auto frame = static_cast<uint64_t>(cursor);
    const uint64_t at = passStart + frame;
    // `at` counts on through the loops: frame 5 in the second pass of 1000 frames is 1005. The
    // last frame blends into the next pass when looping, and otherwise into itself.
    const uint64_t next = frame + 1 < window->frames || loop ? at + 1 : at;
    // A stream that falls behind is silent until it catches up, so a glide down to silence is over at once.
    if (!window->Has(next)) {
      if (wantedGain == 0) gain = 0;
      break;
    }
    gain += std::clamp(wantedGain - gain, -kGlideStep, kGlideStep);
    const auto between = static_cast<float>(cursor - static_cast<double>(frame));
    for (int side = 0; side < 2; ++side) {
      // At cursor 10.25 this takes three quarters of frame 10 and a quarter of frame 11.
      out[i + side] += gain * std::lerp(window->LevelAt(at, side), window->LevelAt(next, side), between);
    }
    cursor += step;
  }
  if (stream) stream->Release(passStart + static_cast<uint64_t>(cursor));
}

bool Mixer::Channel::Wrap(uint64_t frames) {
  const auto end = static_cast<double>(frames);
  if (hasEnded || cursor < end) return !hasEnded;
  hasEnded = !loop;
  if (loop) {
    // Keeps the fraction, so that loops don't drift: with 1000 frames, cursor 1000.5 becomes 0.5
    // and passStart grows by 1000.
    cursor = std::fmod(cursor, end);
    passStart += frames;
  }
  return loop;
}

}  // namespace engine
