/*
 * Keeps one voice for the clip and a list of voices for the one-shots, and turns play, pause and
 * stop into changes to them. A null voice means stopped. Media advances the voices at the start of
 * a frame and tunes them again at its end.
 */
#include "engine/media/audio_source.h"

#include "engine/content/describe.h"
#include "engine/media/media.h"

namespace engine {

DESCRIBE(AudioSource, Component, FIELDS(clip, volume, loop, playOnEnable),
         ACTIONS(Play, PlayOneShot, Pause, Resume, Stop, SetClip), PROPERTIES(Volume));

void AudioSource::Play() {
  // Resuming also wakes the paused one-shots.
  if (voice && voice->paused) {
    Resume();
  } else if (CanPlay()) {
    voice = Voice::Start(clip);
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) {
  if (!CanPlay()) return;
  // A null voice is never stored, and the loops over the one-shots rely on that.
  if (std::shared_ptr<Voice> started = Voice::Start(shot)) oneShots.push_back(std::move(started));
}

void AudioSource::Stop() {
  voice = nullptr;
  oneShots.clear();
}

void AudioSource::SetClip(const std::shared_ptr<AudioClip>& newClip) {
  clip = newClip;
  // Only the clip's voice goes; the one-shots play on.
  voice = nullptr;
}

bool AudioSource::IsPlaying() const {
  const auto sounds = [](const std::shared_ptr<Voice>& each) { return each && !each->paused; };
  return sounds(voice) || std::ranges::any_of(oneShots, sounds);
}

void AudioSource::OnEnable() {
  Media::Join(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Media::Leave(this);
  Stop();
}

// Another component's create hook may play this source before its own enable hook has run.
bool AudioSource::CanPlay() const { return Enabled() && Owner().IsActiveInHierarchy(); }

void AudioSource::SetPaused(bool paused) {
  if (voice) voice->paused = paused;
  for (const auto& shot : oneShots) shot->paused = paused;
}

void AudioSource::Advance(float seconds) {
  // Tuned first, so that a voice reaching its end goes by the current loop setting.
  TuneVoices();
  if (voice && !voice->Advance(seconds)) voice = nullptr;
  std::erase_if(oneShots, [&](const auto& shot) { return !shot->Advance(seconds); });
}

void AudioSource::TuneVoices() {
  if (voice) {
    voice->volume = volume;
    voice->loop = loop;
  }
  for (const auto& shot : oneShots) shot->volume = volume;
}

}  // namespace engine
