/*
 * Plays sounds on a few fixed sources: background music, buttons, voices and a player for extra
 * clips. SourceOf maps a kind of sound to its source, and PlaySound and GetVolume go through it.
 * The extras' player and the background music take turns: starting a clip pauses the music, and
 * pausing or stopping the clip starts the music again. OnUpdate drives the progress bar while a
 * clip plays.
 */
#include "story/audio/audio_manager.h"

#include "core/edition/desktop_front_end.h"
#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

// What GetVolume answers for a channel that has no source.
constexpr float kOtherVolume = 0.2f;

}  // namespace

DESCRIBE_ENUM(AudioTypes, SFX, MUSIC, UI, DIALOG);
DESCRIBE_RECORD(AudioManager::SceneMusic, FIELDS(sceneName, sceneMusic));
DESCRIBE(AudioManager, Component,
         FIELDS(defaultButtonOnClickSound, defaultButtonMouseoverSound, backgroundMusicAudioSource, useDefaultMusic,
                defaultMusicClip, backgroundMusic, uiButtonAudioSource, extrasMusicAudioSource,
                extrasAudioProgressIndicator, extrasMusicClips, dialogVoice, testSoundForSliders, testSound,
                sceneMusic),
         ACTIONS(PlayBackgroundMusic, PauseBackgroundMusic, UnpauseBackgroundMusic, StopBackgroundMusic, PlayAudioClip,
                 PauseExtrasMusicAudioClip, StopAudioClip));

void AudioManager::OnCreate() {
  // Only the copy that claims the instance waits for the profile.
  if (ClaimInstance(SecondCopy::DestroyObject)) StartRoutine(TakeProfileVolume());
}

void AudioManager::OnEnable() {
  Scenes::SceneLoaded().Connect(this, [this](const std::string& scene, LoadMode) {
    for (const SceneMusic& entry : sceneMusic) {
      // With two entries for one scene the later wins.
      if (entry.sceneName == scene) backgroundMusicAudioSource->SetClip(entry.sceneMusic);
    }
  });
}

void AudioManager::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

void AudioManager::OnStart() {
  // A failure to set up the title is logged and goes no further.
  try {
    if (Scenes::ActiveName() == *GameManagerMobile::menu) StartTitleMusic();
  } catch (const std::exception& failure) {
    LogWarning("{} {}", failure.what(), Whereabouts());
  }
}

void AudioManager::OnUpdate() {
  const AudioSource& extras = *extrasMusicAudioSource;
  // A length of zero would make the division below meaningless. Position 30 of length 120 fills
  // 0.25 of the bar.
  if (!extras.IsPlaying() || extras.Length() <= 0) return;
  ShowProgress(extras.Position() / extras.Length());
  if (extras.Position() == extras.Length()) PlayBackgroundMusic();
}

float AudioManager::GetVolume(AudioTypes type) const {
  const Ref<AudioSource> source = SourceOf(type);
  return source ? source->volume : kOtherVolume;
}

// Takes the channel over: its previous clip is replaced. A channel without a source stays silent.
void AudioManager::PlaySound(AudioTypes type, const Clip& clip) {
  if (const Ref<AudioSource> source = SourceOf(type)) {
    source->SetClip(clip);
    source->Play();
  }
}

void AudioManager::PlayBackgroundMusic() { backgroundMusicAudioSource->Play(); }

void AudioManager::PauseBackgroundMusic() { backgroundMusicAudioSource->Pause(); }

void AudioManager::UnpauseBackgroundMusic() { backgroundMusicAudioSource->Resume(); }

void AudioManager::StopBackgroundMusic() { backgroundMusicAudioSource->Stop(); }

void AudioManager::PlayAudioClip(int selectedAudioClip) {
  // A bad index throws here, before any sound or text has changed.
  const Clip& clip = extrasMusicClips.at(selectedAudioClip);
  extrasMusicAudioSource->SetClip(clip);
  if (const auto page = MusicPage::Current(); page && clip) page->audioClipName->SetText(clip->Name());
  PauseBackgroundMusic();
  extrasMusicAudioSource->Play();
}

void AudioManager::PauseExtrasMusicAudioClip() {
  PlayBackgroundMusic();
  extrasMusicAudioSource->Pause();
}

void AudioManager::StopAudioClip() {
  PlayBackgroundMusic();
  extrasMusicAudioSource->Stop();
  // OnUpdate skips a source that is not playing, so the bar must be emptied here.
  ShowProgress(0);
}

// Effects and buttons share a source, so a new clip for one replaces the other's.
Ref<AudioSource> AudioManager::SourceOf(AudioTypes type) const {
  switch (type) {
    case AudioTypes::SFX:
    case AudioTypes::UI:
      return uiButtonAudioSource;
    case AudioTypes::MUSIC:
      return backgroundMusicAudioSource;
    case AudioTypes::DIALOG:
      return dialogVoice;
  }
  return nullptr;
}

// The desktop edition has no such profile; its options set the volumes.
Routine AudioManager::TakeProfileVolume() {
  while (!XmlLoader::profile) co_await NextFrame();
  // The voices are left out and keep the volume of their source.
  for (const Ref<AudioSource>& source : {backgroundMusicAudioSource, extrasMusicAudioSource, uiButtonAudioSource}) {
    source->SetVolume(XmlLoader::profile->MusicVolume);
  }
}

void AudioManager::StartTitleMusic() {
  testSoundForSliders->SetClip(testSound);
  ShowProgress(0);
  if (useDefaultMusic) PlaySound(AudioTypes::MUSIC, defaultMusicClip);
}

void AudioManager::ShowProgress(float fraction) {
  if (extrasAudioProgressIndicator) extrasAudioProgressIndicator->SetFillAmount(fraction);
}

}  // namespace game
