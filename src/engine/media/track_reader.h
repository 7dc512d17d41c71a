#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/media_file.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVInputFormat;
struct AVIOContext;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace engine {

/// Frees what FFmpeg has made.
struct FfmpegDeleter {
  void operator()(AVCodecContext* codec) const;
  void operator()(AVFormatContext* format) const;
  void operator()(AVFrame* frame) const;
  void operator()(AVIOContext* input) const;
  void operator()(AVPacket* packet) const;
  void operator()(SwrContext* resampler) const;
  void operator()(SwsContext* scaler) const;
};
template <class T>
using FfmpegPointer = std::unique_ptr<T, FfmpegDeleter>;

/// Decodes the first sound or picture track of a file, frame by frame. Throws ContentError, naming the file.
class TrackReader {
 public:
  enum class Kind { Sound, Pictures };

  /// In seconds. A file that cannot be read is logged and has a length of 0.
  static double LengthOf(const MediaFile& file, Kind kind);
  /// Decodes all of it, only to find damage.
  static void Verify(const MediaFile& file, Kind kind);

  TrackReader(const MediaFile& file, Kind kind);
  TrackReader(const TrackReader&) = delete;
  TrackReader& operator=(const TrackReader&) = delete;

  /// Whether the file has a track of that kind, be it this one or another.
  bool FileHas(Kind kind) const { return FindTrack(kind) >= 0; }
  /// Replaces what `frame` holds. False after the last one.
  bool Read(AVFrame& frame);
  /// When a frame is due, in seconds from the track's start.
  double TimeOf(const AVFrame& frame) const;
  /// In seconds, as the file says, which a damaged one may not; 0 when it does not say.
  double StatedLength() const;
  size_t FileBytes() const { return bytes.size(); }

  /// Passes on the result of an FFmpeg call, unless it is an error.
  int Check(int result) const;
  [[noreturn]] void Fail(std::string_view why) const;

 private:
  static int ReadBytes(void* self, uint8_t* buffer, int size);
  static int64_t SeekBytes(void* self, int64_t offset, int whence);

  void OpenFile();
  /// Opens the file as that format, or as any that fits where none is given. An FFmpeg error when it cannot.
  int OpenAs(const AVInputFormat* kind);
  void OpenCodec();
  void FeedCodec();
  int FindTrack(Kind kind) const;
  double Length() const;

  std::string path;
  std::string bytes;
  int64_t cursor = 0;
  int track = 0;
  FfmpegPointer<AVIOContext> input;
  FfmpegPointer<AVFormatContext> format;
  FfmpegPointer<AVCodecContext> codec;
  FfmpegPointer<AVPacket> packet;
};

}  // namespace engine
