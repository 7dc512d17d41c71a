/*
 * Shows a clip's pictures in a texture at the pace of the game's clock and plays its sound beside
 * them as a voice. Prepare opens the decoder and sound, Play starts the voice, and Advance moves
 * the position and paints the picture due by then. Damage drops the decoder, which Advance takes
 * as the end.
 */
#include "engine/media/video_player.h"

#include "engine/base/log.h"
#include "engine/content/describe.h"
#include "engine/media/audio_source.h"
#include "engine/media/media.h"
#include "engine/media/video_decoder.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"

namespace engine {

DESCRIBE(VideoPlayer, Component, FIELDS(clip, screen, audioSource, playOnEnable, onEnd),
         ACTIONS(SetClip, Prepare, Play, Stop));

VideoPlayer::VideoPlayer() : texture(std::make_shared<Texture>(Bitmap(16, 9, {0, 0, 0, 255}), "video")) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(const std::shared_ptr<VideoClip>& newClip) {
  clip = newClip;
  Stop();
}

void VideoPlayer::Prepare() {
  // The order matters: without a clip the flag stays unset, while a damaged clip is marked as
  // prepared before its length is tested, and so is not opened again until Stop.
  if (!clip || std::exchange(isPrepared, true) || clip->Length() <= 0) return;
  try {
    decoder = std::make_unique<VideoDecoder>(clip->File());
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return;
  }
  if (decoder->HasSound() && Media::HasSoundDevice()) {
    // A short track is decoded before it is played, so that it starts with the pictures; a long one streams.
    soundTrack = std::make_shared<AudioClip>(clip->File());
    if (!soundTrack->IsStreamed()) soundTrack->Decoding();
  }
  ShowPicture();
}

void VideoPlayer::Play() {
  if (isPlaying || !Enabled() || !Owner().IsActiveInHierarchy()) return;
  if (!clip) LogWarning("{}: there is no video to play", Whereabouts());
  Prepare();
  // Set even when nothing could be opened, so that the next Advance ends the clip and invokes
  // onEnd.
  isPlaying = true;
  voice = Voice::Start(soundTrack);
}

void VideoPlayer::Stop() {
  isPlaying = isPrepared = false;
  position = 0;
  decoder = nullptr;
  voice = nullptr;
  soundTrack = nullptr;
}

void VideoPlayer::OnEnable() {
  Media::Join(this);
  if (screen) screen->texture = texture;
  if (playOnEnable) Play();
}

void VideoPlayer::OnDisable() {
  Media::Leave(this);
  Stop();
}

void VideoPlayer::Advance(float seconds) {
  if (!isPlaying) return;
  position += seconds;
  if (decoder && position < Length()) {
    ShowPicture();
  } else {
    // Stops first, so that a handler of onEnd can call Play and have it take effect.
    Stop();
    onEnd.Invoke();
  }
}

void VideoPlayer::ShowPicture() {
  try {
    if (decoder->AdvanceTo(position)) decoder->Paint(texture->Edit());
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    decoder = nullptr;
  }
}

void VideoPlayer::TuneVoice() {
  if (voice) voice->volume = audioSource ? audioSource->volume : 1;
}

}  // namespace engine
