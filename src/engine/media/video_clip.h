#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/media/media_file.h"

namespace engine {

/// A file under content/videos. A damaged one is logged and has no length.
class VideoClip : public Asset {
 public:
  static std::shared_ptr<VideoClip> Open(const std::string& address);
  static std::vector<std::string> Addresses();

  explicit VideoClip(MediaFile file) : file(std::move(file)) {}

  /// In seconds.
  double Length();
  const MediaFile& File() const { return file; }

 private:
  MediaFile file;
  std::optional<double> length;
};

}  // namespace engine
