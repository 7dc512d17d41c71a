#pragma once

#include <tuple>
#include <vector>

#include "engine/media/samples.h"
#include "engine/media/track_reader.h"

namespace engine {

/// Decodes the first sound track of a file into 16-bit values, a stretch at a time, at the frequency of its first
/// stretch and in at most two channels. Throws ContentError, naming the file.
class SoundDecoder {
 public:
  /// Reads the first stretch, so that the form of the sound is known.
  explicit SoundDecoder(const MediaFile& file);
  ~SoundDecoder();

  int Frequency() const { return frequency; }
  int Channels() const { return channels; }
  const TrackReader& Reader() const { return reader; }
  /// Adds the values of the next stretch. False after the last.
  bool Next(std::vector<int16_t>& values);

 private:
  using Form = std::tuple<int, int, int>;
  static Form FormOf(const AVFrame& frame);

  TrackReader reader;
  FfmpegPointer<AVFrame> frame;
  FfmpegPointer<SwrContext> converter;
  Form form;
  int frequency = 0;
  int channels = 0;
  bool hasFrame = true;
  std::vector<float> levels;
};

/// The whole sound, decoded at once. Keeps what comes before any damage, and logs the damage.
Samples DecodeSound(const MediaFile& file);

}  // namespace engine
