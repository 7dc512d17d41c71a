#pragma once

#include "core/game.h"

namespace game {

/// The sound of play scenes: music, interface sounds and voices, at the player's volumes. It lasts across scene loads
/// and takes the volumes up again after each load of a play scene.
class AudioManagerInGame : public Component, public Single<AudioManagerInGame> {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  /// A pair of interface sounds.
  struct ButtonSoundsInGame {
    Clip clickSound;
    Clip mouseoverSound;
  };

  Ref<AudioSource> backgroundMusicAudioSource;
  bool useDefaultMusic = false;
  Clip defaultMusicClip;
  std::vector<Clip> backgroundMusic;
  Ref<AudioSource> uiButtonAudioSource;
  /// Without it the two play actions are silent.
  bool useDefaultButtonSounds = false;
  Clip defaultClickButtonSoundClip;
  Clip defaultMouseoverButtonSoundClip;
  std::vector<ButtonSoundsInGame> uiButtonSounds;
  Ref<AudioSource> dialogVoices;

  /// The options' music, sound and voices volumes.
  void UpdateAudioManager();
  void PlayButtonSoundOnClick();
  void PlayButtonSoundOnMouseEnter();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void PlayButtonSound(const Clip& clip);
};

}  // namespace game
