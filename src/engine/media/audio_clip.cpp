#include "engine/media/audio_clip.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/base/log.h"
#include "engine/media/track_reader.h"

namespace engine {
namespace {

const std::initializer_list<std::string_view> kEndings = {".ogg", ".wav", ".mp3", ".flac"};
/// More values than the most compressed sound would give for each byte of its file.
constexpr double kMostValuesPerByte = 64;

/// The values that the sound will need, by the length that its file states, so that they are not grown on the way:
/// growing and then trimming them held up to three times the sound at once. A damaged file's claim is held to what
/// its size allows.
size_t ExpectedValues(const TrackReader& reader, const Samples& samples) {
  const double stated = std::ceil(reader.StatedLength() * samples.frequency) * samples.channels;
  return static_cast<size_t>(std::clamp(stated, 0.0, kMostValuesPerByte * static_cast<double>(reader.FileBytes())));
}

/// Turns a track's frames into floats, at the frequency of the first and in at most two channels.
class SampleConverter {
 public:
  SampleConverter(const TrackReader& reader, AVFrame& first, Samples& samples)
      : reader(reader), samples(samples), form(FormOf(first)) {
    AVChannelLayout layout;
    av_channel_layout_default(&layout, std::min(first.ch_layout.nb_channels, 2));
    SwrContext* made = nullptr;
    reader.Check(swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_FLT, first.sample_rate, &first.ch_layout,
                                     static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr));
    converter.reset(made);
    reader.Check(swr_init(made));
    samples.frequency = first.sample_rate;
    samples.channels = layout.nb_channels;
    samples.values.reserve(ExpectedValues(reader, samples));
  }

  // Lossy codecs overshoot, and a file of floats may hold anything: each value is clipped on the way in.
  void Append(const AVFrame& frame) {
    if (FormOf(frame) != form) reader.Fail("its form changes on the way");
    levels.resize(static_cast<size_t>(frame.nb_samples) * samples.channels);
    auto* out = reinterpret_cast<uint8_t*>(levels.data());
    reader.Check(swr_convert(converter.get(), &out, frame.nb_samples, const_cast<const uint8_t**>(frame.extended_data),
                             frame.nb_samples));
    std::ranges::transform(levels, std::back_inserter(samples.values), Samples::ValueOf);
  }

 private:
  using Form = std::tuple<int, int, int>;
  static Form FormOf(const AVFrame& frame) { return {frame.format, frame.sample_rate, frame.ch_layout.nb_channels}; }

  const TrackReader& reader;
  Samples& samples;
  Form form;
  FfmpegPointer<SwrContext> converter;
  std::vector<float> levels;
};

/// Keeps what comes before any damage.
Samples Decode(const MediaFile& file) {
  Samples samples;
  try {
    TrackReader reader(file, TrackReader::Kind::Sound);
    const FfmpegPointer<AVFrame> frame(av_frame_alloc());
    if (!reader.Read(*frame)) reader.Fail("it is empty");
    SampleConverter converter(reader, *frame, samples);
    do {
      converter.Append(*frame);
    } while (reader.Read(*frame));
  } catch (const ContentError& error) {
    LogError("{}", error.what());
  }
  // Trimming copies them all, so a small excess is left.
  std::vector<int16_t>& values = samples.values;
  if (values.capacity() - values.size() > values.size() / 16) values.shrink_to_fit();
  return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& address) {
  const std::optional<std::string> path = Content::Current().PathOf("sounds", address, kEndings);
  return path ? std::make_shared<AudioClip>(MediaFile{Content::Shared(), *path}) : nullptr;
}

std::vector<std::string> AudioClip::Addresses() { return Content::Current().AddressesIn("sounds", kEndings); }

float AudioClip::Length() {
  if (!length) length = static_cast<float>(TrackReader::LengthOf(file, TrackReader::Kind::Sound));
  return *length;
}

const std::shared_future<Samples>& AudioClip::Decoding() {
  if (!samples.valid()) samples = std::async(std::launch::async, Decode, file);
  return samples;
}

}  // namespace engine
