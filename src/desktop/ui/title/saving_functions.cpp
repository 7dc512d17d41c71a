#include "desktop/ui/title/saving_functions.h"

#include "desktop/progress/menu_options.h"
#include "desktop/ui/hints/difficulty_control.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/slider.h"
#include "interaction/hand/hand_control.h"

namespace game {

DESCRIBE(SavingFunctions, Component,
         FIELDS(audioManager, extrasMusicAudioSource, backgroundMusicAudioSource, uiButtonSoundsAudioSource,
                voicesDialogAudioSource),
         ACTIONS(ChangeMusicVolume, ChangeSoundVolume, ChangeVoicesVolume, ChangeCursor, ChangeFullscreen,
                 ChangeDifficulty));

namespace {

const std::string kAudioManager = "AudioManager";

template <class Change>
void ChangeOptions(Change change) {
  if (const Ref<MenuOptions> options = MenuOptions::Instance()) change(*options);
}

void SetVolume(const Ref<AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

void SavingFunctions::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  if (!audioManager) audioManager = FindWithTag(kAudioManager);
}

void SavingFunctions::OnEnable() { Scenes::SceneLoaded().Connect(this, &SavingFunctions::OnSceneLoaded); }

void SavingFunctions::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

/// Each title scene brings its own audio manager; play scenes keep the sources taken before.
void SavingFunctions::OnSceneLoaded(const std::string&, LoadMode) {
  audioManager = FindObject(kAudioManager);
  if (ContainsText(Scenes::ActiveName(), "00")) TakeSources();
}

void SavingFunctions::TakeSources() {
  if (!audioManager) return;
  const auto source = [&](int child) {
    return child < audioManager->ChildCount() ? audioManager->Child(child)->Get<AudioSource>() : nullptr;
  };
  backgroundMusicAudioSource = source(0);
  uiButtonSoundsAudioSource = source(1);
  extrasMusicAudioSource = source(2);
  voicesDialogAudioSource = source(3);
}

void SavingFunctions::ChangeMusicVolume() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu || !menu->musicSlider) return;
  const float volume = menu->musicSlider->value;
  ChangeOptions([&](MenuOptions& options) { options.music = volume; });
  menu->musicVolumeValue = volume;
  SetVolume(extrasMusicAudioSource, volume);
  SetVolume(backgroundMusicAudioSource, volume);
}

void SavingFunctions::ChangeSoundVolume() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu || !menu->soundSlider) return;
  const float volume = menu->soundSlider->value;
  ChangeOptions([&](MenuOptions& options) { options.sound = volume; });
  menu->soundVolumeValue = volume;
  SetVolume(uiButtonSoundsAudioSource, volume);
}

void SavingFunctions::ChangeVoicesVolume() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu || !menu->voicesSlider) return;
  const float volume = menu->voicesSlider->value;
  ChangeOptions([&](MenuOptions& options) { options.voices = volume; });
  menu->voiceVolumeValue = volume;
  SetVolume(voicesDialogAudioSource, volume);
}

void SavingFunctions::ChangeCursor() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu || !menu->customCursorToggle) return;
  const bool on = menu->customCursorToggle->isOn;
  ChangeOptions([&](MenuOptions& options) { options.isCustomCursor = on; });
  menu->isCustomCursor = on;
  if (const auto hand = HandControl::Instance()) hand->LoadCursorState();
}

void SavingFunctions::ChangeFullscreen() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu || !menu->fullscreenToggle) return;
  const bool on = menu->fullscreenToggle->isOn;
  ChangeOptions([&](MenuOptions& options) { options.isFullscreen = on; });
  menu->isFullscreen = on;
  if (const auto options = MenuOptions::Instance()) options->SetResolution();
}

void SavingFunctions::ChangeDifficulty() {
  const auto menu = MainMenu_UI::Instance();
  const auto profile = PlayerProfile::Instance();
  if (!menu || !profile) return;
  profile->difficulty = menu->currentDificulty;
  profile->SaveProfile(*MenuOptions::lastPlayedProfile);
  if (const auto difficulty = DifficultySystem::Instance()) difficulty->DifficultyUpdate();
  if (const auto control = DifficultyControl::Instance()) control->SetDifficultyValue();
}

}  // namespace game
