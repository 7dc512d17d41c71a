/*
 * Decodes one track of a media file that is held whole in memory. The constructor reads the bytes,
 * opens the container over them through the read and seek callbacks, and picks the track; the
 * codec is opened by the first Read, so asking for a length does not need one. Each Read takes a
 * frame from the codec and feeds it packets for as long as it asks for more. FFmpeg's error codes
 * pass through Check, which throws by way of Fail with the path in the message.
 */
#include "engine/media/track_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int kBufferSize = 16 * 1024;
/// Some other formats are playlists, which would have FFmpeg open whatever they name.
constexpr const char* kFormats = "ogg,wav,mp3,flac,matroska,mov";
/// The format that a file's ending names, where it names one of those. Opening the file then spares trying every
/// format there is on it, which would bring the code of each into memory.
const AVInputFormat* FormatNamedBy(const std::string& path) {
  static const std::map<std::string, const char*, std::less<>> kByEnding{
      {".flac", "flac"}, {".m4a", "mov"},  {".mkv", "matroska"}, {".mov", "mov"},
      {".mp3", "mp3"},   {".mp4", "mov"},  {".oga", "ogg"},      {".ogg", "ogg"},
      {".ogv", "ogg"},   {".opus", "ogg"}, {".wav", "wav"},      {".webm", "matroska"}};
  const auto found = kByEnding.find(Lowercase(std::filesystem::path(path).extension().string()));
  // Null also when FFmpeg has no such format built in; OpenFile then tries the whole list.
  return found == kByEnding.end() ? nullptr : av_find_input_format(found->second);
}

/// A damaged header must not claim all memory.
constexpr int64_t kMostPixels = int64_t{4096} * 4096;

}  // namespace

void FfmpegDeleter::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void FfmpegDeleter::operator()(AVFormatContext* format) const { avformat_close_input(&format); }
void FfmpegDeleter::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void FfmpegDeleter::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void FfmpegDeleter::operator()(SwrContext* resampler) const { swr_free(&resampler); }
void FfmpegDeleter::operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
void FfmpegDeleter::operator()(AVIOContext* input) const {
  // FFmpeg may have replaced the buffer that the context was made with, so the one to free is the
  // one it holds now. It goes first, as freeing the context leaves it behind.
  av_free(input->buffer);
  avio_context_free(&input);
}

double TrackReader::LengthOf(const MediaFile& file, Kind kind) {
  try {
    // Goes by what the container states and decodes no frames through Read, so damage further in
    // can go unnoticed here.
    return TrackReader(file, kind).Length();
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return 0;
  }
}

// Unlike LengthOf, it lets the ContentError out to the caller.
void TrackReader::Verify(const MediaFile& file, Kind kind) {
  TrackReader reader(file, kind);
  const FfmpegPointer<AVFrame> frame(av_frame_alloc());
  int frames = 0;
  while (reader.Read(*frame)) ++frames;
  if (frames == 0) reader.Fail("it is empty");
}

TrackReader::TrackReader(const MediaFile& file, Kind kind)
    : path(file.path), bytes(file.content->ReadFile(file.path)), packet(av_packet_alloc()) {
  // Its own messages do not say which file they are about.
  static std::once_flag silenced;
  // The level holds for the whole process, so setting it once is enough, whichever thread makes
  // the first reader.
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  OpenFile();
  track = FindTrack(kind);
  if (track < 0) Fail(kind == Kind::Sound ? "it has no sound" : "it has no pictures");
}

void TrackReader::OpenFile() {
  // A file that is not what its ending says is still played, as the other formats are tried on it.
  const AVInputFormat* named = FormatNamedBy(path);
  // A failed first try leaves nothing to undo, as OpenAs starts by dropping what the last call
  // made.
  if (!named || OpenAs(named) < 0) Check(OpenAs(nullptr));
}

int TrackReader::OpenAs(const AVInputFormat* kind) {
  // The old format reads through the old input, so it has to go before the input is replaced
  // below. The members are declared in that order too, so that the destructor frees the format
  // first.
  format.reset();
  cursor = 0;
  auto* buffer = static_cast<uint8_t*>(av_malloc(kBufferSize));
  input.reset(avio_alloc_context(buffer, kBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = input.get();
  // The context frees this string along with itself, so it needs a copy from FFmpeg's own
  // allocator.
  opened->format_whitelist = av_strdup(kFormats);
  const int result = avformat_open_input(&opened, "", kind, nullptr);  // Frees it on failure.
  if (result < 0) return result;
  // Owned only from here on, since a failed open has already freed the context and a second free
  // would follow.
  format.reset(opened);
  return avformat_find_stream_info(opened, nullptr);
}

void TrackReader::OpenCodec() {
  const AVStream& stream = *format->streams[track];
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder) Fail("its codec is unknown");
  codec.reset(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(codec.get(), stream.codecpar));
  // Tells the decoder in which unit the packets' timestamps count.
  codec->pkt_timebase = stream.time_base;
  // Has to be set before pictures are decoded. The limit is 16,777,216 pixels, so 3840 by 2160,
  // which is 8,294,400, passes.
  codec->max_pixels = kMostPixels;
  Check(avcodec_open2(codec.get(), decoder, nullptr));
}

int TrackReader::FindTrack(Kind kind) const {
  const AVMediaType wanted = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  for (int i = 0; i < static_cast<int>(format->nb_streams); ++i) {
    if (format->streams[i]->codecpar->codec_type == wanted) return i;
  }
  return -1;
}

double TrackReader::StatedLength() const {
  const AVStream& stream = *format->streams[track];
  // Counted in the stream's own unit: 480,000 at a time base of 1/48,000 is 10 seconds. An unknown
  // duration is negative in FFmpeg and fails the test above.
  if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  // The container's duration is in microseconds, so 2,500,000 gives 2.5 seconds.
  return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
}

double TrackReader::Length() const {
  const double length = StatedLength();
  if (length <= 0) Fail("it is empty");
  return length;
}

bool TrackReader::Read(AVFrame& frame) {
  if (!codec) OpenCodec();
  int result = 0;
  while ((result = avcodec_receive_frame(codec.get(), &frame)) == AVERROR(EAGAIN)) FeedCodec();
  return result != AVERROR_EOF && Check(result) == 0;
}

void TrackReader::FeedCodec() {
  int result = 0;
  do {
    // Lets go of the last packet's data before the next is read into the same struct, including
    // packets of other tracks that are skipped.
    av_packet_unref(packet.get());
    result = av_read_frame(format.get(), packet.get());
    // An empty packet only says that a picture is repeated.
  } while (result >= 0 && (packet->stream_index != track || packet->size == 0));
  if (result != AVERROR_EOF) Check(result);
  // At the end of the file a null packet tells the codec to hand out the frames it still holds.
  // After that it answers with a frame or the end, not EAGAIN, so Read does not come back here.
  Check(avcodec_send_packet(codec.get(), result == AVERROR_EOF ? nullptr : packet.get()));
}

double TrackReader::TimeOf(const AVFrame& frame) const {
  const AVStream& stream = *format->streams[track];
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream.start_time);
  // With a time base of 1/90,000 and a track that starts at 900, a timestamp of 1,800 is due at
  // 0.01 seconds. A frame without a timestamp is due at once.
  return (static_cast<double>(frame.best_effort_timestamp) - start) * av_q2d(stream.time_base);
}

int TrackReader::Check(int result) const {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> why{};
  av_strerror(result, why.data(), why.size());
  Fail(why.data());
}

void TrackReader::Fail(std::string_view why) const {
  throw ContentError(fmt::format("{}: the file cannot be played: {}", path, why));
}

int TrackReader::ReadBytes(void* self, uint8_t* buffer, int size) {
  TrackReader& reader = *static_cast<TrackReader*>(self);
  // The last read is cut short: with 100,000 bytes and the cursor at 98,304, a request for 16,384
  // gets 1,696. A cursor at or past the end gives a count of 0 or less, which FFmpeg must be told
  // as the end and not as 0 bytes.
  const int64_t count = std::min<int64_t>(size, std::ssize(reader.bytes) - reader.cursor);
  if (count <= 0) return AVERROR_EOF;
  std::copy_n(reader.bytes.begin() + reader.cursor, count, buffer);
  reader.cursor += count;
  return static_cast<int>(count);
}

// FFmpeg's buffering turns every other kind of seek into one from the start.
int64_t TrackReader::SeekBytes(void* self, int64_t offset, int whence) {
  TrackReader& reader = *static_cast<TrackReader*>(self);
  // FFmpeg is only asking for the size here, so the cursor stays where it is.
  if (whence == AVSEEK_SIZE) return std::ssize(reader.bytes);
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return reader.cursor = offset;
}

}  // namespace engine
