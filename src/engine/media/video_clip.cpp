/*
 * Finds videos by address under three possible endings, and measures a clip when its length is
 * first asked for.
 */
#include "engine/media/video_clip.h"

#include "engine/media/track_reader.h"

namespace engine {
namespace {

const std::initializer_list<std::string_view> kEndings = {".ogv", ".webm", ".mp4"};

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Open(const std::string& address) {
  const std::optional<std::string> path = Content::Current().PathOf("videos", address, kEndings);
  return path ? std::make_shared<VideoClip>(MediaFile{Content::Shared(), *path}) : nullptr;
}

std::vector<std::string> VideoClip::Addresses() { return Content::Current().AddressesIn("videos", kEndings); }

double VideoClip::Length() {
  // A failure is kept as 0 as well, so a damaged file is opened and logged once.
  if (!length) length = TrackReader::LengthOf(file, TrackReader::Kind::Pictures);
  return *length;
}

}  // namespace engine
