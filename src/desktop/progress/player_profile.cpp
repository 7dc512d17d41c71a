#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "engine/storage/files.h"

namespace game {

DESCRIBE(PlayerProfile, Component,
         FIELDS(profileName, lastScenePlayed, difficulty, firstDifficultyDialog, globalMissclicks, tutorialStep,
                tutorial, achievements, collectibles),
         ACTIONS(SaveAsLastPlayed, LoadProfiles));

namespace {

/// Scenes that the play button must not return to: the title and the like, close-ups, minigames and dialogues,
/// which are loaded on top of a scene and show nothing without it.
constexpr std::string_view kNotReturnedTo[] = {"00", "ZZ", "zz", "MG", "mg", "DLG"};

bool CanReturnTo(std::string_view scene) {
  return std::ranges::none_of(kNotReturnedTo, [&](std::string_view mark) { return ContainsText(scene, mark); });
}

}  // namespace

void PlayerProfile::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) DesktopProfile::TakeRole();
}

void PlayerProfile::OnEnable() { Scenes::SceneLoaded().Connect(this, &PlayerProfile::SetLastPlayeedScene); }
void PlayerProfile::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }
void PlayerProfile::OnUpdate() { profileName = *MenuOptions::lastPlayedProfile; }

void PlayerProfile::SetLastPlayeedScene(const std::string& scene, LoadMode /*mode*/) {
  if (!CanReturnTo(scene)) return;
  lastScenePlayed = scene;
  SaveProfile(*MenuOptions::lastPlayedProfile);
}

void PlayerProfile::SaveProfile(const std::string& name) {
  if (!name.empty()) SaveSystem::SaveProfile(*this, name);
}

void PlayerProfile::LoadProfiles() {
  if (MenuOptions::lastPlayedProfile->empty()) return;
  const auto stored = SaveSystem::LoadPlayerProfile();
  if (!stored) return;
  profileName = stored->profileName;
  lastScenePlayed = stored->lastScenePlayed;
  difficulty = stored->difficulty;
  firstDifficultyDialog = stored->firstDifficultyDialog;
  globalMissclicks = stored->globalMissclicks;
  tutorialStep = stored->tutorialStep;
  tutorial = stored->tutorial;
  collectibles = stored->collectibles;
  achievements = stored->achievements;
}

void PlayerProfile::StartAfresh(const std::string& name, const std::string& firstScene, TutorialState tutorialChoice,
                                bool levelChosen) {
  profileName = name;
  lastScenePlayed = firstScene;
  difficulty = "casual";
  tutorial = tutorialChoice;
  tutorialStep = 0;
  globalMissclicks = 0;
  collectibles.clear();
  achievements.clear();
  firstDifficultyDialog = levelChosen;
  // The folder appears with the profile's file already in it, so that a crash leaves no profile without one.
  SaveSystem::CreateProfile(*this, name);
}

bool PlayerProfile::HasSaveFile() const {
  return !MenuOptions::lastPlayedProfile->empty() &&
         SaveSystem::DoesFileExists(SaveSystem::OwnFile(SaveSystem::kProfileExtension));
}

void PlayerProfile::SaveAsLastPlayed() { SaveProfile(*MenuOptions::lastPlayedProfile); }

}  // namespace game
