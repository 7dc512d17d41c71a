#pragma once

#include "core/game.h"

namespace game {

/// The channels of the AudioManager. Their numbers differ from those of AudioSourceType.
enum class AudioTypes { SFX, MUSIC, UI, DIALOG };

/// The sound of the title scene and of the desktop edition: background music, buttons, voices and the extras' player.
class AudioManager : public Component, public Single<AudioManager> {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  struct SceneMusic {
    std::string sceneName;
    Clip sceneMusic;
  };

  Clip defaultButtonOnClickSound;
  Clip defaultButtonMouseoverSound;
  Ref<AudioSource> backgroundMusicAudioSource;
  bool useDefaultMusic = false;
  Clip defaultMusicClip;
  std::vector<Clip> backgroundMusic;
  Ref<AudioSource> uiButtonAudioSource;
  Ref<AudioSource> extrasMusicAudioSource;
  Ref<Image> extrasAudioProgressIndicator;
  std::vector<Clip> extrasMusicClips;
  Ref<AudioSource> dialogVoice;
  /// Lets the player hear a volume that has just been set.
  Ref<AudioSource> testSoundForSliders;
  Clip testSound;
  /// A scene's clip is put in place when the scene loads, but not started.
  std::vector<SceneMusic> sceneMusic;

  float GetVolume(AudioTypes type) const;
  void PlaySound(AudioTypes type, const Clip& clip);

  void PlayBackgroundMusic();
  void PauseBackgroundMusic();
  void UnpauseBackgroundMusic();
  void StopBackgroundMusic();

  /// The background music rests while one of the extras' clips plays.
  void PlayAudioClip(int selectedAudioClip);
  void PauseExtrasMusicAudioClip();
  void StopAudioClip();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  Ref<AudioSource> SourceOf(AudioTypes type) const;
  Routine TakeProfileVolume();
  void StartTitleMusic();
  void ShowProgress(float fraction);
};

}  // namespace game
