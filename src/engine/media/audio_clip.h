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
  /// Waits for the decoding.
  const Samples& GetSamples() { return Decoding().get(); }
  /// Starts decoding in the background, unless that has begun.
  const std::shared_future<Samples>& Decoding();
  const MediaFile& File() const { return file; }

 private:
  MediaFile file;
  std::optional<float> length;
  std::shared_future<Samples> samples;
};

}  // namespace engine
