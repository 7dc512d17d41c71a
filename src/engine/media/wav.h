#pragma once

#include <string>

#include "engine/media/samples.h"

namespace engine {

/// The size of the header that comes before the samples of a WAV file.
inline constexpr size_t kWavHeaderSize = 44;

/// The bytes of a WAV file that holds the sound as 16-bit PCM, frame after frame. Each value is scaled by 32767 and
/// truncated towards zero; values beyond -1 and 1 are taken as -1 and 1.
std::string EncodeWav(const Samples& samples);

/// The header of such a file: the format and the data size of `samples`, and a RIFF size of `fileLength` - 8.
std::string EncodeWavHeader(const Samples& samples, size_t fileLength);

/// The samples as such a file holds them after its header.
std::string EncodeWavValues(const Samples& samples);

}  // namespace engine
