/*
 * Takes a changed control of the title menu through three places: the shared MenuOptions, the
 * menu's own copy, and whatever makes the change heard or seen. TakeChoice does the first two for
 * sliders and toggles and returns nothing when there was no control to read, in which case the
 * Change methods stop. TakeSources picks the audio sources from the audio manager's children, at
 * start and again on loads while a title scene is active. Difficulty goes another way: into the
 * player's profile, which is saved before the hint components are told.
 */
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

float ValueOf(const Slider& slider) { return slider.value; }
bool ValueOf(const Toggle& toggle) { return toggle.isOn; }

/// The new value of one of the title menu's sliders or toggles, once it is in the options and in the menu's own copy;
/// none when the menu or the control is missing.
template <class Control, class Value, class Option>
std::optional<Value> TakeChoice(Ref<Control> MainMenu_UI::* control, Value MainMenu_UI::* copy, Option option) {
  const Ref<MainMenu_UI> menu = MainMenu_UI::Instance();
  if (!menu || !((*menu).*control)) return std::nullopt;
  const Value value = ValueOf(*((*menu).*control));
  // Missing options do not stop the choice. The menu's copy is still set and the value returned,
  // so a slider left at 0.4 is still heard at 0.4.
  ChangeOptions([&](MenuOptions& options) { options.*option = value; });
  (*menu).*copy = value;
  return value;
}

}  // namespace

Ref<AudioSource> SavingFunctions::SourceOf(const Object& audioManager, AudioChild child) {
  // The enumerator's position is the child's index: voices is 3, so a manager with three children
  // (0 to 2) gives none instead of being read past its end.
  const int index = static_cast<int>(child);
  return index < audioManager.ChildCount() ? audioManager.Child(index)->Get<AudioSource>() : nullptr;
}

void SavingFunctions::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  if (!audioManager) audioManager = FindWithTag(kAudioManager);
}

void SavingFunctions::OnEnable() { Scenes::SceneLoaded().Connect(this, &SavingFunctions::OnSceneLoaded); }

void SavingFunctions::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

/// Each title scene brings its own audio manager; play scenes keep the sources taken before.
void SavingFunctions::OnSceneLoaded(const std::string&, LoadMode) {
  audioManager = FindObject(kAudioManager);
  // Asks for the active scene, not the one just loaded, so a scene added on top of the title takes
  // the sources again too.
  if (ContainsText(Scenes::ActiveName(), "00")) TakeSources();
}

void SavingFunctions::TakeSources() {
  // Without a manager the sources taken earlier stay as they are; they are not cleared.
  if (!audioManager) return;
  backgroundMusicAudioSource = SourceOf(*audioManager, AudioChild::music);
  uiButtonSoundsAudioSource = SourceOf(*audioManager, AudioChild::interface);
  extrasMusicAudioSource = SourceOf(*audioManager, AudioChild::extrasMusic);
  voicesDialogAudioSource = SourceOf(*audioManager, AudioChild::voices);
}

void SavingFunctions::ChangeMusicVolume() {
  const auto volume = TakeChoice(&MainMenu_UI::musicSlider, &MainMenu_UI::musicVolumeValue, &MenuOptions::music);
  if (!volume) return;
  // One slider governs both the extras' music and the background music, so the two cannot drift
  // apart.
  SetVolume(extrasMusicAudioSource, *volume);
  SetVolume(backgroundMusicAudioSource, *volume);
}

void SavingFunctions::ChangeSoundVolume() {
  const auto volume = TakeChoice(&MainMenu_UI::soundSlider, &MainMenu_UI::soundVolumeValue, &MenuOptions::sound);
  if (volume) SetVolume(uiButtonSoundsAudioSource, *volume);
}

void SavingFunctions::ChangeVoicesVolume() {
  const auto volume = TakeChoice(&MainMenu_UI::voicesSlider, &MainMenu_UI::voiceVolumeValue, &MenuOptions::voices);
  if (volume) SetVolume(voicesDialogAudioSource, *volume);
}

void SavingFunctions::ChangeCursor() {
  // Only a missing menu or toggle ends this early. A toggle switched off still gives a value,
  // false, and the hand must then be reloaded as well.
  if (!TakeChoice(&MainMenu_UI::customCursorToggle, &MainMenu_UI::isCustomCursor, &MenuOptions::isCustomCursor)
           .has_value()) {
    return;
  }
  if (const auto hand = HandControl::Instance()) hand->LoadCursorState();
}

void SavingFunctions::ChangeFullscreen() {
  if (!TakeChoice(&MainMenu_UI::fullscreenToggle, &MainMenu_UI::isFullscreen, &MenuOptions::isFullscreen).has_value()) {
    return;
  }
  if (const auto options = MenuOptions::Instance()) options->SetResolution();
}

void SavingFunctions::ChangeDifficulty() {
  const auto menu = MainMenu_UI::Instance();
  const auto profile = PlayerProfile::Instance();
  if (!menu || !profile) return;
  profile->difficulty = menu->currentDificulty;
  // The level has to be in the profile before this save, and both come before the two updates
  // below, which run only for the components that exist.
  profile->SaveProfile(*MenuOptions::lastPlayedProfile);
  if (const auto difficulty = DifficultySystem::Instance()) difficulty->DifficultyUpdate();
  if (const auto control = DifficultyControl::Instance()) control->SetDifficultyValue();
}

}  // namespace game
