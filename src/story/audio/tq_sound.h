#pragma once

#include "core/game.h"
#include "story/audio/audio_source_type.h"

namespace game {

/// An object's way to the mobile mixer. Nothing starts while a scene is loading, and nothing sounds without the mixer.
///
///     sound = Owner().Add<TqSound>();     // on the effects channel
///     sound->PlayAudio(swapSound);
class TqSound : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  AudioSourceType audioType = AudioSourceType::SFX;
  float fadeInTime = 0;
  float fadeOutTime = 0;
  /// Plays `audioClipAwake` each time the component is enabled.
  bool playSoundOnAwake = false;
  Clip audioClipAwake;

  void PlayAudio(const Clip& audioClip);
  void PlayWithDelay(const Clip& audioClip, float delay);
  /// Plays now and again every `interval` seconds. While one clip is being repeated, another is ignored.
  void PlayAudioInterval(const Clip& audioClip, float interval);
  /// Also cancels delayed plays. What has begun plays on.
  void StopAudioInterval() { StopAllRoutines(); }
  void PlayAudioInLoop(const Clip& audioClip);

  // These find the clip on whichever channel it plays.
  static void PauseAudio(const Clip& audioClip);
  static void UnPauseAudio(const Clip& audioClip);
  static void StopAudio(const Clip& audioClip);
  void FadeOutSound(const Clip& audioClip) const;
  static void SetVolumeToClip(const Clip& clip, float volume);
  void SetVolumeToSource(float volume) const;

  static void PlayLevelWon();
  static void PlayMouseClickSound();
  static void PlayMouseOverSound();

 private:
  void OnEnable() override;
  Routine Repeat(Clip audioClip, float interval);

  RoutineHandle intervalPlaying;
};

}  // namespace game
