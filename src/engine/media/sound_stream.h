#pragma once

#include <atomic>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/media/media_file.h"
#include "engine/media/samples.h"

namespace engine {

class SoundDecoder;

/// The values of a sound that the device's thread may read at one instant. Frames are counted over all the times that
/// the sound has been played through, so a loop's seam is no different from any other frame.
struct SoundWindow {
  static constexpr uint64_t kUnknown = std::numeric_limits<uint64_t>::max();

  /// All of a sound that is decoded whole.
  static SoundWindow Of(const Samples& whole);

  bool Has(uint64_t frame) const { return frame < decoded; }
  float LevelAt(uint64_t frame, int side) const {
    return Samples::LevelOf(values[(frame % capacity) * channels + std::min(side, channels - 1)]);
  }

  const int16_t* values = nullptr;
  /// In frames: frame `f` is held at `f % capacity`.
  uint64_t capacity = 0;
  /// The frames before this one can be read.
  uint64_t decoded = kUnknown;
  /// The sound's length in frames, once it is known.
  uint64_t frames = kUnknown;
  int frequency = 0;
  int channels = 1;
};

/// A long sound, decoded on a thread of its own a little ahead of where it is heard, into a ring of fixed size. After
/// its end it is decoded from its start again, so that a loop goes on without a gap. A damaged file plays what comes
/// before the damage, as if it ended there, and is logged once.
class SoundStream {
 public:
  explicit SoundStream(MediaFile file);
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;
  /// Waits for the stretch that is being decoded.
  ~SoundStream();

  /// For the device's thread. None until the first stretch is decoded.
  std::optional<SoundWindow> Window() const;
  /// For the device's thread: the frames before this one will not be read again.
  void Release(uint64_t frame) { released.store(frame, std::memory_order_release); }

 private:
  void Decode(const std::stop_token& stop);
  bool NextStretch(std::vector<int16_t>& stretch);
  void Open();
  bool EndPass();
  size_t Put(std::span<const int16_t> values);
  void WaitForRoom(const std::stop_token& stop);

  MediaFile file;
  std::unique_ptr<SoundDecoder> decoder;
  uint64_t passStart = 0;
  bool isDamaged = false;
  std::vector<int16_t> ring;
  int frequency = 0;
  int channels = 1;
  std::atomic<uint64_t> decoded = 0;
  std::atomic<uint64_t> released = 0;
  std::atomic<uint64_t> frames = SoundWindow::kUnknown;
  std::mutex napping;
  std::condition_variable_any wake;
  /// Last, so that it starts when the rest is ready and stops before the rest goes.
  std::jthread thread;
};

}  // namespace engine
