#pragma once

#include <future>
#include <optional>

#include "engine/content/asset.h"
#include "engine/media/media_file.h"
#include "engine/media/samples.h"

namespace engine {

/// A file under content/sounds, read when it is first needed. A damaged one is logged and has no length.
class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> Open(const std::string& address);
  static std::vector<std::string> Addresses();

  /// The first sound track of any file.
  explicit AudioClip(MediaFile file) : file(std::move(file)) {}

  /// In seconds.
  float Length();
  /// Whether it is played as it is decoded, rather than decoded whole and kept.
  bool IsStreamed() { return Length() > kLongestWhole; }
  /// All of it, decoded now for the caller alone: the clip keeps nothing of it.
  Samples Decode() const;
  /// Starts decoding all of it in the background, unless that has begun. The values are kept with the clip.
  const std::shared_future<Samples>& Decoding();
  const MediaFile& File() const { return file; }

 private:
  /// In seconds. A tune or an ambience of half a minute would hold megabytes when decoded whole, while a stream holds
  /// only its ring, its decoder and its file, whatever its length. A spoken line of a few seconds holds little more
  /// than that, and an effect, played again and again, must start the instant it is asked for, which a stream that has
  /// to open its file first cannot promise.
  static constexpr float kLongestWhole = 6;

  MediaFile file;
  std::optional<float> length;
  std::shared_future<Samples> samples;
};

}  // namespace engine
