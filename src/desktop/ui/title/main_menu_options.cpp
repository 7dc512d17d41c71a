// The title menu's options panel and the choice of difficulty.
#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "desktop/ui/title/saving_functions.h"
#include "engine/host/machine.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager.h"

namespace game {
namespace {

/// Without an options file.
constexpr float kFirstVolume = 0.5f;
// These spellings are also what the profile stores, and they are compared exactly. Changing one
// would leave saved profiles with a level that matches no description.
const std::string kCasual = "casual", kAdvanced = "advanced", kExpert = "expert";

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

/// Lets the slider's test sound play at the volume of one channel.
void PlayTestSound(Ref<AudioSource> AudioManager::* channel) {
  const auto audio = AudioManager::Instance();
  // The sample needs the manager, its test source and the channel itself; if one is absent, the
  // end of a drag is simply silent.
  if (!audio || !audio->testSoundForSliders || !(*audio.Get().*channel)) return;
  audio->testSoundForSliders->SetVolume((*audio.Get().*channel)->Volume());
  audio->testSoundForSliders->Play();
}

}  // namespace

// The options file decides the path: if it exists, saved values are read, otherwise defaults are
// set and written. The check for a full profile list follows either way.
void MainMenu_UI::LoadValus() {
  if (SaveSystem::DoesFileExists(SaveSystem::OptionsFolder() / "menu.svq")) {
    LoadSavedOptionsValues();
  } else {
    LoadDefaultOptionsValues();
  }
  LockNewProfileWhenFull();
}

void MainMenu_UI::LoadSavedOptionsValues() {
  // Puts panels, page counters and buttons in their starting state before the saved values are
  // shown.
  LoadDefaultInitialisation();
  const auto profile = PlayerProfile::Instance();
  profile->LoadProfiles();
  if (const Ref<MenuOptions> options = *GameManager::Profile) {
    musicVolumeValue = options->music;
    soundVolumeValue = options->sound;
    voiceVolumeValue = options->voices;
    isCustomCursor = options->isCustomCursor;
    isFullscreen = options->isFullscreen;
  }
  // Also sets currentDificulty, which the choice of description below reads.
  ShowDifficulty(profile->difficulty);
  profile->profileName = *MenuOptions::lastPlayedProfile;
  // A stored level that is none of the three gets the casual description, while currentDificulty
  // keeps the stored word.
  ShowDescription(currentDificulty == kAdvanced || currentDificulty == kExpert ? currentDificulty : kCasual);
  SetStartingOptionsValues();
}

// Sets up a start without an options file: the profile is reset, the menu's fields get their
// defaults, these are copied to the options and saved, and the widgets are set last. The player
// profile must exist, as it is used unchecked.
void MainMenu_UI::LoadDefaultOptionsValues() {
  const auto profile = PlayerProfile::Instance();
  profile->profileName = "none";
  profile->lastScenePlayed = "none";
  profile->difficulty = kCasual;
  profile->globalMissclicks = 0;
  profile->firstDifficultyDialog = false;
  profile->collectibles = {};
  LoadDefaultInitialisation();

  // Fills only the texts left empty: an empty advancedText becomes "advanced", while one set in
  // the scene stays.
  for (auto [text, fallback] : {std::pair{&casualText, &kCasual}, {&advancedText, &kAdvanced}, {&expertText, &kExpert}})
    if (text->empty()) *text = *fallback;
  musicVolumeValue = soundVolumeValue = voiceVolumeValue = kFirstVolume;
  isCustomCursor = false;
  isFullscreen = true;
  ShowDifficulty(kCasual);
  ShowDescription(kCasual);

  const Ref<MenuOptions> options = *GameManager::Profile;
  // The record takes its values from the menu's fields, so this has to follow the defaults above
  // and come before the saves below.
  if (options) {
    options->music = musicVolumeValue;
    options->sound = soundVolumeValue;
    options->voices = voiceVolumeValue;
    options->isCustomCursor = isCustomCursor;
    options->isFullscreen = isFullscreen;
  }
  *MenuOptions::lastPlayedProfile = "none";
  profile->difficulty = currentDificulty;
  if (const auto instance = MenuOptions::Instance()) instance->SaveMenuOptions();
  if (options) options->SaveMenuOptions();
  SetStartingOptionsValues();
}

// The starting state shared by both paths: messages cleared, pages back at the first, panels
// closed. It leaves volumes, cursor and screen mode to the caller.
void MainMenu_UI::LoadDefaultInitialisation() {
  SetLabel(deleteProfileQustionLabelText, "");
  SetActiveIfSet(ObjectOf(insertNameLabelText), false);
  ShowProfileCount();
  const auto profile = PlayerProfile::Instance();
  // The difficulty can be changed only for a profile that has a save file.
  SetInteractable(difficutlyButton, profile && profile->HasSaveFile());

  // Each entry names, by member pointers, the counter and label of one paged panel, so a single
  // loop resets all five. Counter and label are set together to agree on page 1.
  for (const Pages* pages : {&kHelp, &kAchievements, &kWallpapers, &kConceptArt, &kCutscenes}) {
    this->*pages->counter = 1;
    SetLabel(this->*pages->currentLabel, "1");
  }
  lastSelectedAudioClip = 0;

  for (const Ref<Object>& panel :
       {lockedContentPopup, difficultyPanel, moreInfoPanel, extrasPanel, profilePanel, achivementsAndCollectiblesPanel,
        optionsPanel, creditsPanel, helpPanel, moreGamesPanel, creationProfilePanel, deleteProfilePopup, exitPopup})
    SetActiveIfSet(panel, false);
  // Starts locked, as does any action that needs a profile to be picked first.
  SetInteractable(deleteProfileButton, false);
}

// Copies the menu's fields into the widgets, so callers must fill those fields first. A widget
// that is not set is skipped.
void MainMenu_UI::SetStartingOptionsValues() {
  if (musicSlider) musicSlider->SetValue(musicVolumeValue);
  if (voicesSlider) voicesSlider->SetValue(voiceVolumeValue);
  if (soundSlider) soundSlider->SetValue(soundVolumeValue);
  if (fullscreenToggle) fullscreenToggle->SetIsOn(isFullscreen);
  if (customCursorToggle) customCursorToggle->SetIsOn(isCustomCursor);
}

void MainMenu_UI::ShowDifficulty(const std::string& level) {
  currentDificulty = level;
  // Only the label is in capitals: "casual" is shown as "CASUAL", while currentDificulty keeps the
  // lower-case form that the comparisons need. The search includes inactive children, so a hidden
  // label is updated too.
  if (difficutlyButton) SetLabel(difficutlyButton->Owner().GetInChildren<Text>(Inactive::Include), Uppercase(level));
}

void MainMenu_UI::ShowDescription(const std::string& level) {
  const std::string* text = level == kCasual     ? &casualText
                            : level == kAdvanced ? &advancedText
                            : level == kExpert   ? &expertText
                                                 : nullptr;
  // An unknown level leaves the description as it was.
  if (!text) return;
  for (const Ref<Text>& label : descriptionText) SetLabel(label, *text);
}

// Changes the pending level and its description only; the label on the difficulty button follows
// on confirmation.
void MainMenu_UI::SelectDifficulty(const std::string& level) {
  currentDificulty = level;
  ShowDescription(level);
}

void MainMenu_UI::ConfirmDifficultyChange(bool) {
  // currentDificulty already holds the level from SelectDifficulty, so this call only brings the
  // button's label up to date.
  ShowDifficulty(currentDificulty);
  ClosePanel(difficultyPanel, true, optionsPanel);
  // Comes last, when the level is settled and the panel has been closed in favour of the options.
  if (const auto handlers = SavingFunctions::Instance()) handlers->ChangeDifficulty();
}

// The three drag ends differ only in the channel whose volume the sample borrows; none of them
// stores a value.
void MainMenu_UI::OnEndDrageMusic() { PlayTestSound(&AudioManager::backgroundMusicAudioSource); }
void MainMenu_UI::OnEndDrageSound() { PlayTestSound(&AudioManager::uiButtonAudioSource); }
void MainMenu_UI::OnEndDrageVoice() { PlayTestSound(&AudioManager::dialogVoice); }

void MainMenu_UI::ExitProgram() { Machine::Quit(); }

}  // namespace game
