#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

/// Carries out the title menu's options: each new value goes into the options and is heard or seen at once. Only the
/// difficulty is saved here; the options are written when the menu closes their panel.
class SavingFunctions : public Component, public Single<SavingFunctions> {
 public:
  /// Without one, the object tagged "AudioManager".
  Ref<Object> audioManager;
  Ref<AudioSource> extrasMusicAudioSource, backgroundMusicAudioSource, uiButtonSoundsAudioSource,
      voicesDialogAudioSource;

  void ChangeMusicVolume();
  void ChangeSoundVolume();
  void ChangeVoicesVolume();
  void ChangeCursor();
  void ChangeFullscreen();
  /// Saves the level that the title menu has chosen in the profile, and applies it.
  void ChangeDifficulty();

  /// The title's audio manager carries one source on each of its first four children, in this order.
  enum class AudioChild { music, interface, extrasMusic, voices };
  /// The source on that child of the audio manager, or none.
  static Ref<AudioSource> SourceOf(const Object& audioManager, AudioChild child);

 private:
  void OnCreate() override;
  void OnStart() override { TakeSources(); }
  void OnEnable() override;
  void OnDisable() override;

  void TakeSources();
  void OnSceneLoaded(const std::string& scene, LoadMode mode);
};

}  // namespace game
