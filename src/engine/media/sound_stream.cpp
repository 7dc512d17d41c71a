#include "engine/media/sound_stream.h"

#include "engine/base/log.h"
#include "engine/media/sound_decoder.h"

namespace engine {
namespace {

/// Enough to outlast a busy moment of the machine, and little to hold.
constexpr double kRingSeconds = 0.5;
/// How long the decoding waits for the ring to make room.
constexpr auto kNap = std::chrono::milliseconds(25);

}  // namespace

SoundWindow SoundWindow::Of(const Samples& whole) {
  const auto frames = static_cast<uint64_t>(whole.Frames());
  return {.values = whole.values.data(),
          .capacity = frames,
          .frames = frames,
          .frequency = whole.frequency,
          .channels = whole.channels};
}

SoundStream::SoundStream(MediaFile file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Decode(stop); }) {}

SoundStream::~SoundStream() = default;

// The ring and the sound's form are written before the first frame is counted as decoded, or the length as known.
std::optional<SoundWindow> SoundStream::Window() const {
  const uint64_t decodedNow = decoded.load(std::memory_order_acquire);
  const uint64_t length = frames.load(std::memory_order_acquire);
  if (decodedNow == 0 && length != 0) return std::nullopt;
  return SoundWindow{.values = ring.data(),
                     .capacity = ring.size() / channels,
                     .decoded = decodedNow,
                     .frames = length,
                     .frequency = frequency,
                     .channels = channels};
}

void SoundStream::Decode(const std::stop_token& stop) {
  std::vector<int16_t> stretch;
  while (!stop.stop_requested() && NextStretch(stretch)) {
    for (std::span<const int16_t> left = stretch; !left.empty() && !stop.stop_requested();) {
      left = left.subspan(Put(left));
      if (!left.empty()) WaitForRoom(stop);
    }
  }
}

/// From the start again after the end. False when there is nothing more to play.
bool SoundStream::NextStretch(std::vector<int16_t>& stretch) {
  stretch.clear();
  try {
    if (!decoder) Open();
    if (decoder->Next(stretch)) return true;
  } catch (const ContentError& error) {
    if (!std::exchange(isDamaged, true)) LogError("{}", error.what());
  }
  decoder = nullptr;
  return EndPass();
}

// Opening the file again plays its start exactly as the first time, which seeking back need not.
void SoundStream::Open() {
  decoder = std::make_unique<SoundDecoder>(file);
  if (!ring.empty()) return;
  frequency = decoder->Frequency();
  channels = decoder->Channels();
  ring.resize(static_cast<size_t>(kRingSeconds * frequency) * channels);
}

/// The first pass tells the sound's length. One that gives nothing ends the stream.
bool SoundStream::EndPass() {
  const uint64_t end = decoded.load(std::memory_order_relaxed);
  if (frames.load(std::memory_order_relaxed) == SoundWindow::kUnknown) {
    frames.store(end, std::memory_order_release);
  }
  return end > std::exchange(passStart, end);
}

/// Returns how many of the values fitted.
size_t SoundStream::Put(std::span<const int16_t> values) {
  const uint64_t start = decoded.load(std::memory_order_relaxed);
  const uint64_t capacity = ring.size() / channels;
  const uint64_t held = start - std::min(start, released.load(std::memory_order_acquire));
  const uint64_t count = std::min<uint64_t>(capacity - held, values.size() / channels);
  for (uint64_t i = 0; i < count; ++i) {
    std::copy_n(values.begin() + static_cast<ptrdiff_t>(i * channels), channels,
                ring.begin() + static_cast<ptrdiff_t>((start + i) % capacity * channels));
  }
  decoded.store(start + count, std::memory_order_release);
  return count * channels;
}

void SoundStream::WaitForRoom(const std::stop_token& stop) {
  std::unique_lock lock(napping);
  wake.wait_for(lock, stop, kNap, [] { return false; });
}

}  // namespace engine
