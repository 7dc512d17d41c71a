/*
 * Drives one audio source from a routine that waits for silence before each start, so repetitions
 * follow one another without overlapping. The status turns to finished once the last start is
 * made, not when its sound ends.
 */
#include "story/audio/tq_object_sound.h"

#include "engine/media/audio_source.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

DESCRIBE(TqObjectSound, Component, FIELDS(audioClip, playOnAwake, loop, waitToFinish, timesToPlay),
         ACTIONS(Play, Stop));

void TqObjectSound::OnStart() {
  audioSource = Owner().GetOrAdd<AudioSource>();
  audioSource->SetClip(audioClip);
  audioSource->loop = loop;
  TakeEffectsVolume();
  if (playOnAwake) audioSource->Play();
}

void TqObjectSound::Play() {
  // After Stop the status is no longer Playing, so a new Play gets through even with waitToFinish
  // set and the old routine still waiting.
  const bool finished = !play || status != Status::Playing;
  if (!audioSource || (waitToFinish && !finished)) return;
  status = Status::Playing;
  // Without this, two routines would start the same source in turn.
  play.Stop();
  play = StartRoutine(PlayRepeatedly());
}

void TqObjectSound::Stop() {
  if (!audioSource) return;
  audioSource->Stop();
  status = Status::Finished;
}

Routine TqObjectSound::PlayRepeatedly() {
  for (int played = 0; played < timesToPlay; ++played) {
    // Waiting is itself a pause: even a silent source starts the first repetition on the next frame.
    co_await While([this] { return audioSource->IsPlaying(); });
    // Read again before each repetition, so a changed effects volume is heard from the next one
    // on.
    TakeEffectsVolume();
    audioSource->Play();
  }
  status = Status::Finished;
}

void TqObjectSound::TakeEffectsVolume() const {
  if (const auto mixer = AudioManagerMobile::Instance()) audioSource->SetVolume(mixer->GetVolume(AudioSourceType::SFX));
}

}  // namespace game
