/*
 * Forwards an object's sound requests to the shared mixer, fetched afresh on each call, so no
 * reference to it is kept here. Calls that start a sound check for a loading scene first, while
 * pausing, stopping, fading and volume calls go through at any time. Delayed and repeated plays
 * run as this component's own routines and end in PlayAudio, so they meet its checks again when
 * they fire.
 */
#include "story/audio/tq_sound.h"

#include "core/launch/game_manager_mobile.h"
#include "engine/media/audio_clip.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {
namespace {

/// None while a scene is loading.
Ref<AudioManagerMobile> MixerForPlaying() {
  return GameManagerMobile::IsLoadingScene() ? nullptr : AudioManagerMobile::Instance();
}

}  // namespace

DESCRIBE(TqSound, Component, FIELDS(audioType, fadeInTime, fadeOutTime, playSoundOnAwake, audioClipAwake),
         ACTIONS(PlayAudio, StopAudioInterval, PlayAudioInLoop, PauseAudio, UnPauseAudio, StopAudio, FadeOutSound,
                 SetVolumeToSource, PlayLevelWon, PlayMouseClickSound, PlayMouseOverSound));

void TqSound::OnEnable() {
  if (playSoundOnAwake) PlayAudio(audioClipAwake);
}

void TqSound::PlayAudio(const Clip& audioClip) {
  if (GameManagerMobile::IsLoadingScene()) return;
  if (!audioClip) return LogWarning("TQ: Audio clip in play audio is null");
  LogInfo("TQ: Playing {}", audioClip->Name());
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->PlaySound(audioType, audioClip, false);
}

void TqSound::PlayWithDelay(const Clip& audioClip, float delay) {
  // The clip is captured by value because the caller's reference may be gone when the delay ends.
  // A scene that has begun loading by then still silences the play, since PlayAudio checks again.
  if (!GameManagerMobile::IsLoadingScene()) After(delay, [this, audioClip] { PlayAudio(audioClip); });
}

void TqSound::PlayAudioInterval(const Clip& audioClip, float interval) {
  if (GameManagerMobile::IsLoadingScene()) return;
  if (!audioClip) return LogWarning("TQ: Audio clip in play interval is null");
  LogInfo("TQ: Playing interval {}", audioClip->Name());
  // A second call is dropped while the handle is live, even if it only brings a new interval for
  // the same clip.
  if (!intervalPlaying) intervalPlaying = StartRoutine(Repeat(audioClip, interval));
}

// Takes the clip by value, as the routine outlives the call that started it.
Routine TqSound::Repeat(Clip audioClip, float interval) {
  while (true) {
    // During a scene load this plays nothing, but the loop keeps counting and sounds again at the
    // first interval after it.
    PlayAudio(audioClip);
    co_await Seconds(interval);
  }
}

void TqSound::PlayAudioInLoop(const Clip& audioClip) {
  if (const auto mixer = MixerForPlaying()) mixer->PlaySound(audioType, audioClip, true);
}

void TqSound::PauseAudio(const Clip& audioClip) {
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->PausePlayingSound(audioClip);
}

void TqSound::UnPauseAudio(const Clip& audioClip) {
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->UnPausePlayingSound(audioClip);
}

void TqSound::StopAudio(const Clip& audioClip) {
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->StopPlayingSound(audioClip);
}

void TqSound::FadeOutSound(const Clip& audioClip) const {
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->FadeOutSound(audioClip, fadeOutTime);
}

void TqSound::SetVolumeToClip(const Clip& clip, float volume) {
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->SetVolumeToClip(clip, volume);
}

void TqSound::SetVolumeToSource(float volume) const {
  // Addresses the channel in audioType rather than a clip, so a change of audioType changes what
  // later calls reach.
  if (const auto mixer = AudioManagerMobile::Instance()) mixer->SetVolumeToSource(audioType, volume);
}

void TqSound::PlayLevelWon() {
  // The mixer picks the channel here, not audioType: effects for the level won sound, interface
  // for the two mouse sounds below.
  if (const auto mixer = MixerForPlaying()) mixer->PlayLevelWonSound();
}

void TqSound::PlayMouseClickSound() {
  if (const auto mixer = MixerForPlaying()) mixer->MouseClickSound();
}

void TqSound::PlayMouseOverSound() {
  if (const auto mixer = MixerForPlaying()) mixer->MouseOverSound();
}

}  // namespace game
