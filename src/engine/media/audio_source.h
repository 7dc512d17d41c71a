#pragma once

#include "engine/media/audio_clip.h"
#include "engine/media/voice.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots beside it. It keeps real time, whatever the time scale and
/// with or without a sound device. Disabling it, or deactivating its object, silences it.
class AudioSource : public Component {
 public:
  /// Code changes it with SetClip.
  std::shared_ptr<AudioClip> clip;
  /// From 0 to 1.
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Resumes the clip when it is paused; otherwise starts it from the beginning.
  void Play();
  /// Plays `shot` once at this source's volume, without touching the clip.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
  // These three take the one-shots along.
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void Stop();
  /// Stops the clip that was playing, even when it is the same.
  void SetClip(const std::shared_ptr<AudioClip>& newClip);

  float Volume() const { return volume; }
  void SetVolume(float newVolume) { volume = std::clamp(newVolume, 0.f, 1.f); }

  /// Whether the clip or a one-shot sounds. Paused is not playing.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when stopped. In a clip's last frame of playing this is exactly its length.
  float Position() const { return voice ? static_cast<float>(voice->Position()) : 0; }
  /// Of the clip, in seconds; 0 without one.
  float Length() const { return clip ? clip->Length() : 0; }

 private:
  friend class Media;

  void OnEnable() override;
  void OnDisable() override;
  bool CanPlay() const;
  void SetPaused(bool paused);
  void Advance(float seconds);
  void TuneVoices();

  std::shared_ptr<Voice> voice;
  std::vector<std::shared_ptr<Voice>> oneShots;
  RosterPlace mediaPlace;
};

}  // namespace engine
