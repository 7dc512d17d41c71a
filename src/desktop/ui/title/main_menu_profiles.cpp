// The profiles of the title menu: listing, creating, choosing and deleting them, and what each has collected.
//
// A profile is a folder of save files named after it. Choosing one loads everything of it that is kept in memory, so
// that nothing of the profile before can be written into its files.
#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_control.h"
#include "desktop/ui/hints/difficulty_control.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/map/map_control.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "desktop/ui/title/user_profile_button.h"
#include "desktop/ui/tutorial/tutorial_progress.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "interaction/hand/miss_click_control.h"

namespace game {
namespace {

constexpr std::u32string_view kNameAlphabet =
    U"1234567890-"
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆĀĂĄÇĆĈĊČÐĎĐÈÉÊËĒĖĘĚƏĜĞĠĢĤĦÌÍÎÏĪĮİIĲĴĶĻŁÑŃŅŇÒÓÔÕÖØŐŒƠŔŘŚŜŞȘŠÞŢŤÙÚÛÜŪŬŮŰŲƯŴÝ"
    U"ŶŸŹŻŽabcdefghijklmnopqrstuvwxyzàáâãäåæāăąçćĉċčðďđèéêëēėęěəĝğġģĥħìíîïīįiıĳĵķļłñńņňòóôõöøőœơŕřßśŝşșšþţťùúûüūŭůűųưŵ"
    U"ýŷÿźżž";

const std::string kNoProfile = "Create Profile";
const std::string kWelcome = "WELCOME";

/// The keys of the collectibles' counts in the profile, in the order of the three panels.
const std::string kPuzzles = "Puzzle", kWands = "Wands", kGhosts = "Ghosts";

/// Preferences that belong to one profile and go with it.
constexpr std::string_view kProfilePreferences[] = {"dialogueFinished", "doorZZ_Pickable"};

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

Ref<Text> LabelOf(const Ref<Object>& object) {
  return object ? object->GetInChildren<Text>(Inactive::Include) : nullptr;
}

void SetLabel(const Ref<Object>& object, const std::string& text) {
  if (const Ref<Text> label = LabelOf(object)) label->text = text;
}

/// The slots of a collectibles panel: the children of the object that `path` leads to by child indices.
std::vector<Ref<Object>> Slots(Ref<Object> panel, std::initializer_list<int> path) {
  for (const int child : path) panel = panel && child < panel->ChildCount() ? panel->Child(child) : nullptr;
  return panel ? panel->Children() : std::vector<Ref<Object>>();
}

Ref<Object> ChildOf(const Ref<Object>& slot) { return slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }

/// Each panel shows a slot in its own way as found or not.
void ShowPuzzle(const Ref<Object>& slot, bool found) { slot->SetActive(found); }
void ShowWand(const Ref<Object>& slot, bool found) { SetActiveIfSet(ChildOf(slot), !found); }
void ShowGhost(const Ref<Object>& slot, bool found) {
  if (const Ref<Image> picture = ComponentOf<Image>(ChildOf(slot))) picture->SetEnabled(found);
}

void ShowFound(const std::vector<Ref<Object>>& slots, int found, void (*show)(const Ref<Object>&, bool)) {
  for (int i = 0; i < Count(slots); ++i) show(slots[i], i < found);
}

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

void ChooseTutorialSteps(const PlayerProfile& profile) {
  const auto tutorial = TutorialProgress::Instance();
  if (!tutorial) return;
  if (profile.tutorial == TutorialState::FULL) tutorial->tutorialSteps = tutorial->fullTutorialSteps;
  if (profile.tutorial == TutorialState::SPECIAL) tutorial->tutorialSteps = tutorial->specialTutorialSteps;
}

void ApplyDifficulty() {
  if (const auto control = DifficultyControl::Instance()) control->SetDifficultyValue();
}

void SaveOptions() {
  if (const auto options = MenuOptions::Instance()) options->SaveMenuOptions();
}

}  // namespace

char32_t MainMenu_UI::ValidateInput(const std::string&, int, char32_t addedChar) {
  return kNameAlphabet.find(addedChar) != std::u32string_view::npos ? addedChar : U'\0';
}

bool MainMenu_UI::HasProfiles() const { return allProfiles && allProfiles->ChildCount() > 0; }

Ref<Object> MainMenu_UI::EntryNamed(const std::string& name) const {
  if (!allProfiles) return nullptr;
  for (const Ref<Object>& entry : allProfiles->Children()) {
    if (entry->Name() == name) return entry;
  }
  return nullptr;
}

/// Also a folder of that name, since the file system may not tell letter cases apart.
bool MainMenu_UI::IsTaken(const std::string& name) const {
  return EntryNamed(name) || FolderExists(SaveSystem::ProfileFolder(name));
}

void MainMenu_UI::AddEntry(const std::string& name) {
  if (!userProfileTemplate || !allProfiles) return;
  const Ref<Object> entry = Instantiate(userProfileTemplate, allProfiles);
  entry->SetName(name);
  SetLabel(entry, name);
}

void MainMenu_UI::ShowProfileName(const std::string& name) const {
  if (profileButton && profileButton->Owner().ChildCount() > 1) SetLabel(profileButton->Owner().Child(1), name);
}

void MainMenu_UI::ShowProfileCount() {
  if (HasProfiles()) {
    if (profileButton && profileButton->Owner().ChildCount() > 0) SetLabel(profileButton->Owner().Child(0), kWelcome);
    ShowProfileName(*MenuOptions::lastPlayedProfile);
  } else {
    ShowProfileName(kNoProfile);
    SetInteractable(playGameButton, false);
  }
}

/// Only at exactly the most; nothing else keeps a further profile from being made.
void MainMenu_UI::LockNewProfileWhenFull() {
  if (allProfiles && allProfiles->ChildCount() == kMostProfiles) SetInteractable(newProfileButton, false);
}

void MainMenu_UI::LoadStartingProfiles(const std::string& profileName) { AddEntry(profileName); }

void MainMenu_UI::InitialisePlayerProfileCreation(bool state) {
  if (HasProfiles()) return;
  SetInteractable(cancelProfileCreationButton, false);
  OpenPanel(creationProfilePanel, state, profilePanel, profileNameInputFiled);
  ActivateAndDeactivateUI(false);
}

void MainMenu_UI::ShowWarning(const std::string& warning) {
  if (!insertNameLabelText) return;
  insertNameLabelText->text = warning;
  insertNameLabelText->Owner().SetActive(true);
}

void MainMenu_UI::CreateProfile() {
  const std::string name = profileNameInputFiled ? profileNameInputFiled->text : "";
  if (name.empty()) {
    ShowWarning("*Insert name");
  } else if (IsTaken(name)) {
    return ShowWarning("*Profile name is taken");
  } else {
    const bool hadProfiles = HasProfiles();
    SetNewPlayerProfile();
    const auto profile = PlayerProfile::Instance();
    ShowDifficulty("casual");
    if (hadProfiles) ApplyDifficulty();
    // Every new profile starts counting afresh, also after the last one was deleted.
    if (const auto misses = MissClickControl::Instance()) misses->globalNumberOfMissclicks = profile->globalMissclicks;

    if (const auto difficulty = DifficultySystem::Instance()) difficulty->DifficultyUpdate();
    *MenuOptions::lastPlayedProfile = profile->profileName;
    SaveOptions();
    AddEntry(name);
    ClosePanelOnly(creationProfilePanel);
    ShowProfileName(name);
    SetInteractable(playGameButton, true);
    SetInteractable(deleteProfileButton, false);
    LockNewProfileWhenFull();

    if (const auto map = MapControl::Instance()) {
      map->SetMapForNewUser();
      map->SetLocations();
      map->SaveMap();
    }
    ResetCollectibles();
    if (const auto diary = DiaryControl::Instance()) diary->SetLists();
  }
  if (HasProfiles()) SetInteractable(cancelProfileCreationButton, true);
}

void MainMenu_UI::SetNewPlayerProfile() {
  PlayerProfile::Instance()->StartAfresh(profileNameInputFiled->text, SceneToLoad, TutorialState::UNDECIDED, false);
}

void MainMenu_UI::MakeCurrent(const std::string& name) {
  *MenuOptions::lastPlayedProfile = name;
  ShowProfileName(name);
  const auto profile = PlayerProfile::Instance();
  profile->LoadProfiles();
  ShowDifficulty(profile->difficulty);
  SaveOptions();
  profile->profileName = name;
  profile->difficulty = currentDificulty;
  ApplyDifficulty();
  // The hints and the glimmer follow the chosen profile at once, not only at the next start of the title.
  if (const auto difficulty = DifficultySystem::Instance()) difficulty->DifficultyUpdate();
  if (const auto misses = MissClickControl::Instance()) misses->LoadMissClickInfo();
  LoadCollectibles();
  ChooseTutorialSteps(*profile);
  StartRoutine(UserProfileButton::LateMapUpdate());
}

void MainMenu_UI::DeleteUserProfilePopup() {
  if (deleteProfileQustionLabelText) {
    deleteProfileQustionLabelText->text =
        "Are you sure you want to delete " + *MenuOptions::lastPlayedProfile + " profile?";
  }
  SetActiveIfSet(deleteProfilePopup, true);
}

void MainMenu_UI::DeleteUserProfile(const std::string& name) {
  const Ref<Object> entry = EntryNamed(name);
  if (!entry) return;
  for (const std::string_view preference : kProfilePreferences) Preferences::Delete(std::string(preference) + name);
  SetInteractable(newProfileButton, true);
  DestroyNow(entry);
  SaveSystem::DeleteProfileDirectory(name);
  SetInteractable(deleteProfileButton, false);

  if (HasProfiles()) {
    const std::string first = allProfiles->Child(0)->Name();
    ShowProfileName(first);
    // The survivor takes over with all of its own progress, which the deleted profile's must not overwrite.
    if (name == *MenuOptions::lastPlayedProfile) MakeCurrent(first);
  } else {
    SetInteractable(playGameButton, false);
    ShowProfileName(kNoProfile);
  }

  ClosePanelOnly(deleteProfilePopup);
  InitialisePlayerProfileCreation(true);
  ActivateAndDeactivateUI(false);
}

void MainMenu_UI::LoadCollectibles() {
  const auto profile = PlayerProfile::Instance();
  ResetCollectibles();
  if (!profile || !profile->HasSaveFile()) return;
  const auto& counts = profile->collectibles;
  if (!counts.contains(kPuzzles) && !counts.contains(kWands) && !counts.contains(kGhosts)) return;
  UnlockCollectibles(CountOf(counts, kPuzzles), CountOf(counts, kWands), CountOf(counts, kGhosts));
}

void MainMenu_UI::ResetCollectibles() { UnlockCollectibles(0, 0, 0); }

void MainMenu_UI::UnlockCollectibles(int puzzles, int wands, int ghosts) {
  ShowFound(Slots(puzzleCollectiblePanel, {1}), puzzles, ShowPuzzle);
  ShowFound(Slots(wandcollectiblePanel, {1, 0}), wands, ShowWand);
  ShowFound(Slots(ghostCollectiblePanel, {2}), ghosts, ShowGhost);
}

}  // namespace game
