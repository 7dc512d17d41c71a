/*
 * Finds sounds by address and puts off reading them: the length and the background decoding are
 * each made when first asked for and then kept.
 */
#include "engine/media/audio_clip.h"

#include "engine/media/sound_decoder.h"
#include "engine/media/track_reader.h"

namespace engine {
namespace {

const std::initializer_list<std::string_view> kEndings = {".ogg", ".wav", ".mp3", ".flac"};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& address) {
  // An address without a file gives a null clip.
  const std::optional<std::string> path = Content::Current().PathOf("sounds", address, kEndings);
  return path ? std::make_shared<AudioClip>(MediaFile{Content::Shared(), *path}) : nullptr;
}

std::vector<std::string> AudioClip::Addresses() { return Content::Current().AddressesIn("sounds", kEndings); }

float AudioClip::Length() {
  if (!length) length = static_cast<float>(TrackReader::LengthOf(file, TrackReader::Kind::Sound));
  return *length;
}

Samples AudioClip::Decode() const { return DecodeSound(file); }

const std::shared_future<Samples>& AudioClip::Decoding() {
  // The future comes from std::async, so whoever lets go of the last copy waits until the decoding
  // is done.
  if (!samples.valid()) samples = std::async(std::launch::async, DecodeSound, file);
  return samples;
}

}  // namespace engine
