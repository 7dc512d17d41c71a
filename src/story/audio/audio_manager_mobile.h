#pragma once

#include "core/game.h"
#include "story/audio/audio_source_type.h"

namespace game {

/// The mixer of the mobile edition: five channels at the profile's volumes, and music and ambience by scene.
/// Every operation ignores a missing clip.
class AudioManagerMobile : public Component, public Single<AudioManagerMobile> {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  struct AmbinetSoundMobile {
    Clip ambinetSound;
    bool playOnAwake = false;
    bool loop = false;
  };

  struct SceneMusicMobile {
    std::string sceneName;
    Clip sceneMusic;
    bool playOnAwake = true;
    bool loop = true;
    std::vector<AmbinetSoundMobile> ambientSounds;
  };

  Ref<AudioSource> musicAudioSource;
  Ref<AudioSource> uiAudioSource;
  Ref<AudioSource> dialogAudioSource;
  std::vector<Ref<AudioSource>> SFXAudioSources;
  std::vector<Ref<AudioSource>> ambientAudioSources;

  Clip hintSound, skipSound, pickItemSound, pickHOItem, inventorySelectSound, zoomZoneOpenSound, zoomZoneCloseSound;
  Clip mouseClick, mouseOver, levelWon, achievementNotification, newTaskNotification, shopPurchase;
  std::vector<SceneMusicMobile> sceneMusic;

  /// Plays one of the clips above on the interface channel, if there is a manager:
  /// `AudioManagerMobile::Notify(&AudioManagerMobile::shopPurchase)`.
  static void Notify(Clip AudioManagerMobile::* clip);

  /// Music, interface and dialogue cut off what they were playing. Effects and ambience take a free source, and drop
  /// the sound when there is none.
  void PlaySound(AudioSourceType type, const Clip& clip, bool loop);

  // These find the clip on whichever channel holds it.
  void StopPlayingSound(const Clip& clip);
  void PausePlayingSound(const Clip& clip);
  void UnPausePlayingSound(const Clip& clip);
  void FadeOutSound(const Clip& clip, float fadeDuration);
  void SetVolumeToClip(const Clip& clip, float volume);

  void SetVolumeToSource(AudioSourceType audType, float volume);
  /// The ambience takes `volume`; the music takes the profile's.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  /// For a component with a source of its own. A fade does not show here.
  float GetVolume(AudioSourceType type) const;

  void StopAll();
  void FadeOutMusic(float fadeDuration);
  void FadeOutAll(float fadeDuration);

  void PlayBackgroundMusic();
  void PauseBackgroundMusic();
  void UnpauseBackgroundMusic();
  void StopBackgroundMusic();

  void PlayHintSound() { PlaySound(AudioSourceType::UI, hintSound, false); }
  void PlaySkipSound() { PlaySound(AudioSourceType::UI, skipSound, false); }
  void PlayPickItemSound() { PlaySound(AudioSourceType::SFX, pickItemSound, false); }
  void PlayZoomZoneOpenSound() { PlaySound(AudioSourceType::UI, zoomZoneOpenSound, false); }
  void PlayZoomZoneCloseSound() { PlaySound(AudioSourceType::UI, zoomZoneCloseSound, false); }
  void PlayInventorySelectSound() { PlaySound(AudioSourceType::UI, inventorySelectSound, false); }
  void PlayLevelWonSound() { PlaySound(AudioSourceType::SFX, levelWon, false); }
  void MouseClickSound() { PlaySound(AudioSourceType::UI, mouseClick, false); }
  void MouseOverSound() { PlaySound(AudioSourceType::UI, mouseOver, false); }

 private:
  using Sources = std::vector<Ref<AudioSource>>;
  enum class Match { Holding, Playing };

  /// A source has at most one.
  struct Fade {
    Ref<AudioSource> source;
    float restingVolume = 0;
    RoutineHandle routine;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::span<const Ref<AudioSource>> Channel(AudioSourceType type) const;
  Sources AllSources() const;
  Sources SourcesOf(const Clip& clip, Match match) const;
  void Load(AudioSource& source, const Clip& clip, bool loop, bool play);
  void SetVolume(AudioSource& source, float volume);
  float RestingVolume(const AudioSource& source) const;

  void FadeOut(Ref<AudioSource> source, float duration);
  Routine VolumeDown(Ref<AudioSource> source, float duration);
  void EndFade(AudioSource& source);

  Routine TakeProfileVolumes();
  Routine PlaySceneMusic(std::string scene);
  AudioSource& ExtraChannel(int index, const Ref<Object>& channelTemplate);

  std::vector<Fade> fades;
};

}  // namespace game
