/*
 * Plays the music and interface sounds of play scenes from one object that outlives scene loads.
 * While enabled it listens for loaded scenes and copies the player's volumes to its three sources
 * after each one whose name lacks "00". Click and hover sounds share a single source, which is
 * given the wanted clip just before it plays.
 */
#include "desktop/ui/sounds/audio_manager_in_game.h"

#include "desktop/progress/menu_options.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"

namespace game {

DESCRIBE_RECORD(AudioManagerInGame::ButtonSoundsInGame, FIELDS(clickSound, mouseoverSound));
DESCRIBE(AudioManagerInGame, Component,
         FIELDS(backgroundMusicAudioSource, useDefaultMusic, defaultMusicClip, backgroundMusic, uiButtonAudioSource,
                useDefaultButtonSounds, defaultClickButtonSoundClip, defaultMouseoverButtonSoundClip, uiButtonSounds,
                dialogVoices),
         ACTIONS(UpdateAudioManager, PlayButtonSoundOnClick, PlayButtonSoundOnMouseEnter));

void AudioManagerInGame::OnCreate() {
  // Only the copy that wins the claim is kept, so returning to a scene that contains another does
  // not pile them up.
  if (ClaimInstance(SecondCopy::DestroyObject)) Owner().KeepAcrossLoads();
}

// Title and launch scenes ("00") set their own sources.
void AudioManagerInGame::OnEnable() {
  Scenes::SceneLoaded().Connect(this, [this](const std::string& scene, LoadMode) {
    if (!ContainsText(scene, "00")) UpdateAudioManager();
  });
}

// Pairs with the connection in OnEnable, so a disabled manager is not called on a load.
void AudioManagerInGame::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

void AudioManagerInGame::OnStart() {
  if (!useDefaultMusic) return;
  backgroundMusicAudioSource->SetClip(defaultMusicClip);
  backgroundMusicAudioSource->Play();
}

void AudioManagerInGame::UpdateAudioManager() {
  const Ref<MenuOptions> options = MenuOptions::Instance();
  // Without options the sources keep the volumes they have.
  if (!options) return;
  backgroundMusicAudioSource->SetVolume(options->music);
  uiButtonAudioSource->SetVolume(options->sound);
  dialogVoices->SetVolume(options->voices);
}

void AudioManagerInGame::PlayButtonSoundOnClick() { PlayButtonSound(defaultClickButtonSoundClip); }

void AudioManagerInGame::PlayButtonSoundOnMouseEnter() { PlayButtonSound(defaultMouseoverButtonSoundClip); }

void AudioManagerInGame::PlayButtonSound(const Clip& clip) {
  if (!useDefaultButtonSounds) return;
  // The source holds one clip at a time, so the clip has to be set before Play.
  uiButtonAudioSource->SetClip(clip);
  uiButtonAudioSource->Play();
}

}  // namespace game
