/*
 * Carries the option values between the widgets of the panel and the shared options record.
 * Showing or cancelling copies the record into the widgets; saving copies the widgets into the
 * record and writes it out. A moving volume slider changes only its audio source, and the end of
 * its drag stores the value. The two toggles act and store at once, but reach the disk only when
 * an options file already exists.
 */
#include "desktop/ui/settings/options_control.h"

#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/difficulty_control.h"
#include "desktop/ui/settings/settings_conrol.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/slider.h"
#include "interaction/hand/hand_control.h"
#include "story/audio/audio_manager.h"

namespace game {
namespace {

// Hands out the shared record itself, so assignments through the reference change the options for
// everyone who reads them. The profile must already hold options, because nothing here checks for
// null.
MenuOptions& Record() {
  const Ref<MenuOptions> options = *GameManager::Profile;
  return *options;
}

/// The options are written only once they have a file: before that, the title menu has not made one.
void SaveIfKept() {
  if (SaveSystem::DoesFileExists(SaveSystem::OptionsFolder() / "menu.svq")) MenuOptions::Instance()->SaveMenuOptions();
}

// The member pointer picks which source of the manager follows the slider. Without a manager this
// does nothing; with one, that source must be set.
void Preview(Ref<AudioSource> AudioManager::* source, const Ref<Slider>& slider) {
  if (const auto audio = AudioManager::Instance()) (*audio.*source)->SetVolume(slider->value);
}

}  // namespace

DESCRIBE(OptionsControl, Component, FIELDS(musicSlider, voiceSlider, soundSlider, customCursorToggle, fullScreenToggle),
         ACTIONS(SetOptionValues, SaveOptionChanges, CancelOptionChanges, UpdateMusic, UpdateSounds, UpdateVoices,
                 OnEndDrageMusic, OnEndDrageSound, OnEndDrageVoice));

void OptionsControl::OnStart() {
  // Only the title menu wires the controls. The toggles listen before the values are shown, so that a value which
  // differs from the scene's takes effect; the sliders only after.
  const std::string& scene = Scenes::ActiveName();
  // A name such as "00_00_Main_Menu" passes through its "Main". In other scenes the method ends
  // here, so the widgets get neither listeners nor values from it.
  if (!ContainsText(scene, "main") && !ContainsText(scene, "Main")) return;
  customCursorToggle->onValueChanged.AddListener(this, [this] { CursorChange(); });
  fullScreenToggle->onValueChanged.AddListener(this, [this] { FullScreenChange(); });
  SetOptionValues();
  musicSlider->onValueChanged.AddListener(this, [this] { UpdateMusic(); });
  soundSlider->onValueChanged.AddListener(this, [this] { UpdateSounds(); });
  voiceSlider->onValueChanged.AddListener(this, [this] { UpdateVoices(); });
}

void OptionsControl::SetOptionValues() {
  const MenuOptions& options = Record();
  musicSlider->SetValue(options.music);
  voiceSlider->SetValue(options.voices);
  soundSlider->SetValue(options.sound);
  customCursorToggle->SetIsOn(options.isCustomCursor);
  fullScreenToggle->SetIsOn(options.isFullscreen);
}

void OptionsControl::CursorChange() {
  MenuOptions::Instance()->isCustomCursor = customCursorToggle->isOn;
  if (const auto menu = MainMenu_UI::Instance()) menu->isCustomCursor = customCursorToggle->isOn;
  // Comes after both flags are set, so the hand loads its cursor with the new choice already in
  // place.
  if (const auto hand = HandControl::Instance()) hand->LoadCursorState();
  SaveIfKept();
}

void OptionsControl::FullScreenChange() {
  MenuOptions::Instance()->isFullscreen = fullScreenToggle->isOn;
  // The flag has to be stored first, so that the resolution is set with the new mode in the
  // record.
  MenuOptions::Instance()->SetResolution();
  SaveIfKept();
}

// All five widget values go into the record before it is written, so the file gets them together.
// The difficulty and settings components are optional, and each is skipped when absent.
void OptionsControl::SaveOptionChanges() {
  MenuOptions& options = Record();
  options.music = musicSlider->value;
  options.voices = voiceSlider->value;
  options.sound = soundSlider->value;
  options.isCustomCursor = customCursorToggle->isOn;
  options.isFullscreen = fullScreenToggle->isOn;
  options.SaveMenuOptions();
  if (const auto difficulty = Get<DifficultyControl>()) difficulty->SaveDifficlutyChanges();
  if (const auto settings = Get<SettingsConrol>()) settings->CloseOptionsPanel();
  // Brings the background music to the volume just stored, even if no slider event did so.
  UpdateMusic();
}

// Nothing is written to the options here: the widgets go back to what the record holds, the
// difficulty is reset by its own component, and the panel closes.
void OptionsControl::CancelOptionChanges() {
  SetOptionValues();
  if (const auto difficulty = Get<DifficultyControl>()) difficulty->SetDifficultyValue();
  if (const auto settings = Get<SettingsConrol>()) settings->CloseOptionsPanel();
}

void OptionsControl::UpdateMusic() { Preview(&AudioManager::backgroundMusicAudioSource, musicSlider); }
void OptionsControl::UpdateSounds() { Preview(&AudioManager::uiButtonAudioSource, soundSlider); }
void OptionsControl::UpdateVoices() { Preview(&AudioManager::dialogVoice, voiceSlider); }

void OptionsControl::OnEndDrageMusic() {
  KeepDraggedVolume(&AudioManager::backgroundMusicAudioSource, musicSlider, Record().music);
}
void OptionsControl::OnEndDrageSound() {
  KeepDraggedVolume(&AudioManager::uiButtonAudioSource, soundSlider, Record().sound);
}
void OptionsControl::OnEndDrageVoice() { KeepDraggedVolume(&AudioManager::dialogVoice, voiceSlider, Record().voices); }

// `kept` refers to a field of the record, so the assignment below changes the options before they
// are saved. A music slider left at 0.7 puts 0.7 in the record's music, and the whole record is
// then written.
void OptionsControl::KeepDraggedVolume(Ref<AudioSource> AudioManager::* source, const Ref<Slider>& slider,
                                       float& kept) const {
  // A room without the audio manager has nothing to sound, but the volume is kept all the same.
  if (const auto audio = AudioManager::Instance()) {
    // The sample takes the present volume of the channel's source, not the slider's value, so the
    // player hears the level that channel really has.
    audio->testSoundForSliders->SetVolume((*audio.*source)->Volume());
    audio->testSoundForSliders->Play();
  }
  kept = slider->value;
  Record().SaveMenuOptions();
}

}  // namespace game
