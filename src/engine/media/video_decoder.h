#pragma once

#include "engine/media/track_reader.h"

namespace engine {

struct Bitmap;

/// Walks forwards through the pictures of a video. Throws ContentError, naming the file.
class VideoDecoder {
 public:
  explicit VideoDecoder(const MediaFile& file);

  bool HasSound() const { return reader.FileHas(TrackReader::Kind::Sound); }
  /// Moves on to the picture that is due at `seconds`, and says whether that is another than before.
  bool AdvanceTo(double seconds);
  /// Gives `bitmap` the size and the pixels of that picture.
  void Paint(Bitmap& bitmap);

 private:
  TrackReader reader;
  FfmpegPointer<AVFrame> current;
  FfmpegPointer<AVFrame> upcoming;
  FfmpegPointer<AVFrame> converted;
  FfmpegPointer<SwsContext> converter;
  bool hasUpcoming;
};

}  // namespace engine
