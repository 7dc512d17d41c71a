/*
 * Turns samples into the bytes of a 16-bit PCM WAV file. Header and values are made separately,
 * and EncodeWav joins them once the size of the values is known.
 */
#include "engine/media/wav.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr int kBytesPerValue = 2;
constexpr int kFormatChunkSize = 16;
constexpr uint16_t kPcm = 1;

/// Appends the number in little-endian order, whatever the machine's own.
template <std::unsigned_integral T>
void Put(std::string& bytes, T number) {
  // The lowest byte goes first: 0x1234 is appended as 0x34, 0x12.
  for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>((number >> (8 * i)) & 0xff);
}

}  // namespace

std::string EncodeWavHeader(const Samples& samples, size_t fileLength) {
  const auto channels = static_cast<uint16_t>(samples.channels);
  const auto frequency = static_cast<uint32_t>(samples.frequency);
  const auto dataSize = static_cast<uint32_t>(samples.Frames() * channels * kBytesPerValue);

  std::string bytes;
  bytes.reserve(kWavHeaderSize);
  bytes += "RIFF";
  // RIFF does not count its own tag and this size field, which are 8 bytes.
  Put(bytes, static_cast<uint32_t>(fileLength - 8));
  bytes += "WAVEfmt ";
  Put(bytes, uint32_t{kFormatChunkSize});
  Put(bytes, kPcm);
  Put(bytes, channels);
  Put(bytes, frequency);
  // Bytes per second: 48,000 frames of 2 channels make 192,000. The next field is the bytes in one
  // frame, here 4.
  Put(bytes, frequency * channels * kBytesPerValue);
  Put(bytes, static_cast<uint16_t>(channels * kBytesPerValue));
  Put(bytes, uint16_t{8 * kBytesPerValue});
  bytes += "data";
  Put(bytes, dataSize);
  return bytes;
}

std::string EncodeWavValues(const Samples& samples) {
  const size_t values = static_cast<size_t>(samples.Frames()) * samples.channels;
  std::string bytes;
  bytes.reserve(values * kBytesPerValue);
  // Put takes only unsigned numbers, so the bits are kept as they are: -2 becomes 0xfffe.
  for (size_t i = 0; i < values; ++i) Put(bytes, std::bit_cast<uint16_t>(samples.values[i]));
  return bytes;
}

std::string EncodeWav(const Samples& samples) {
  std::string values = EncodeWavValues(samples);
  return EncodeWavHeader(samples, kWavHeaderSize + values.size()) + values;
}

}  // namespace engine
