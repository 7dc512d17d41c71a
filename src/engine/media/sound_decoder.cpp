#include "engine/media/sound_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/base/log.h"

namespace engine {
namespace {

/// More values than the most compressed sound would give for each byte of its file.
constexpr double kMostValuesPerByte = 64;

/// The values that the sound will need, by the length that its file states, so that they are not grown on the way:
/// growing and then trimming them held up to three times the sound at once. A damaged file's claim is held to what
/// its size allows.
size_t ExpectedValues(const SoundDecoder& decoder) {
  const TrackReader& reader = decoder.Reader();
  const double stated = std::ceil(reader.StatedLength() * decoder.Frequency()) * decoder.Channels();
  return static_cast<size_t>(std::clamp(stated, 0.0, kMostValuesPerByte * static_cast<double>(reader.FileBytes())));
}

}  // namespace

SoundDecoder::SoundDecoder(const MediaFile& file) : reader(file, TrackReader::Kind::Sound), frame(av_frame_alloc()) {
  if (!reader.Read(*frame)) reader.Fail("it is empty");
  form = FormOf(*frame);
  AVChannelLayout layout;
  av_channel_layout_default(&layout, std::min(frame->ch_layout.nb_channels, 2));
  SwrContext* made = nullptr;
  reader.Check(swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_FLT, frame->sample_rate, &frame->ch_layout,
                                   static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr));
  converter.reset(made);
  reader.Check(swr_init(made));
  frequency = frame->sample_rate;
  channels = layout.nb_channels;
}

SoundDecoder::~SoundDecoder() = default;

// Lossy codecs overshoot, and a file of floats may hold anything: each value is clipped on the way in.
bool SoundDecoder::Next(std::vector<int16_t>& values) {
  if (!std::exchange(hasFrame, false) && !reader.Read(*frame)) return false;
  if (FormOf(*frame) != form) reader.Fail("its form changes on the way");
  levels.resize(static_cast<size_t>(frame->nb_samples) * channels);
  auto* out = reinterpret_cast<uint8_t*>(levels.data());
  reader.Check(swr_convert(converter.get(), &out, frame->nb_samples, const_cast<const uint8_t**>(frame->extended_data),
                           frame->nb_samples));
  std::ranges::transform(levels, std::back_inserter(values), Samples::ValueOf);
  return true;
}

SoundDecoder::Form SoundDecoder::FormOf(const AVFrame& frame) {
  return {frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
}

Samples DecodeSound(const MediaFile& file) {
  Samples samples;
  try {
    SoundDecoder decoder(file);
    samples.frequency = decoder.Frequency();
    samples.channels = decoder.Channels();
    samples.values.reserve(ExpectedValues(decoder));
    while (decoder.Next(samples.values)) {
    }
  } catch (const ContentError& error) {
    LogError("{}", error.what());
  }
  // Trimming copies them all, so a small excess is left.
  std::vector<int16_t>& values = samples.values;
  if (values.capacity() - values.size() > values.size() / 16) values.shrink_to_fit();
  return samples;
}

}  // namespace engine
