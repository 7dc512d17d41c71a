/*
 * Moves the progress of profiles and scenes, and the options, between memory and files. Most of it
 * sits in lists that belong to SaveSystem: a writer stores a list whole, and a reader replaces it
 * whole or leaves it alone. Paths inside a profile are built from MenuOptions::lastPlayedProfile
 * at the moment of the call, so that name must be right before such data is loaded or saved. The
 * options and the starting diary lie outside the profile folders.
 */
#include "desktop/progress/save_system.h"

#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "engine/storage/records.h"

namespace game {
namespace {

using records::DiaryData;
using records::DiaryProgressData;
using records::MenuOptionsData;
using records::PlayerProfileData;

constexpr const char* kNoDiary = "There is no diary system";

Path OptionsFile() { return SaveSystem::OptionsFolder() / "menu.svq"; }
// Takes the name as an argument, so a profile can be written before it is the current one. For
// "Ann" the file is Ann plus the extension in the folder Profiles/Ann, the same path that OwnFile
// gives once Ann is current.
Path ProfileRecordFile(const std::string& profile) {
  return SaveSystem::ProfileFolder(profile) / fmt::format("{}{}", profile, SaveSystem::kProfileExtension);
}

// A record field left out of this list would compile and be stored with its default value.
PlayerProfileData RecordOf(const PlayerProfile& profile) {
  return {.profileName = profile.profileName,
          .lastScenePlayed = profile.lastScenePlayed,
          .difficulty = profile.difficulty,
          .firstDifficultyDialog = profile.firstDifficultyDialog,
          .globalMissclicks = profile.globalMissclicks,
          .tutorialStep = profile.tutorialStep,
          .tutorial = profile.tutorial,
          .collectibles = profile.collectibles,
          .achievements = profile.achievements};
}

/// A list whose file is missing or unusable stays as it was.
template <class T>
void LoadList(const Path& file, std::vector<T>& list) {
  // A caller that needs an empty list when there is no file has to clear the list beforehand.
  if (auto stored = LoadRecord<std::vector<T>>(file)) list = std::move(*stored);
}

/// Ends the list with the null entry that tells its readers where the items stop.
template <class T>
void SaveTerminated(const Path& file, std::vector<std::optional<T>>& list) {
  // The mark goes into the caller's list and not into a copy, so the list in memory holds it too
  // after the save.
  list.push_back(std::nullopt);
  SaveRecord(file, list);
}

}  // namespace

Path SaveSystem::OptionsFolder() { return Path::Data() / "Options"; }
Path SaveSystem::ProfilesFolder() { return Path::Data() / "Profiles"; }
Path SaveSystem::ProfileFolder(const std::string& profileName) { return ProfilesFolder() / profileName; }
Path SaveSystem::ProfileFile(const std::string& fileName) {
  // An empty name would lead to the folder of all profiles, which is why PlayerProfile tests the
  // name before it loads or looks for its file.
  return ProfileFolder(*MenuOptions::lastPlayedProfile) / fileName;
}
Path SaveSystem::OwnFile(std::string_view extension) {
  return ProfileFile(fmt::format("{}{}", *MenuOptions::lastPlayedProfile, extension));
}
Path SaveSystem::SceneFile(const std::string& scene, std::string_view extension) {
  return ProfileFile(fmt::format("{}{}", scene, extension));
}
// With the scene "Attic" the file is "InventoryAttic", without an extension; called without a
// scene, it names the general inventory.
Path SaveSystem::InventoryFile(const std::string& scene) { return ProfileFile("Inventory" + scene); }
Path SaveSystem::StartingDiaryFile() { return ProfilesFolder() / "StartingDiaryData.di"; }
Path SaveSystem::MapFile() { return ProfileFile("map.svq"); }

bool SaveSystem::DoesFileExists(const Path& path) { return FileExists(path); }

// Writers

void SaveSystem::SaveMenuOptions(const MenuOptions& menu) {
  SaveRecord(OptionsFile(), MenuOptionsData{.music = menu.music,
                                            .sounds = menu.sound,
                                            .voices = menu.voices,
                                            .isCustomCursor = menu.isCustomCursor,
                                            .isFullscreen = menu.isFullscreen,
                                            .lastPlayedProfile = *MenuOptions::lastPlayedProfile});
}

void SaveSystem::SaveProfile(const PlayerProfile& profile, const std::string& directoryName) {
  SaveRecord(ProfileRecordFile(directoryName), RecordOf(profile));
}

void SaveSystem::CreateProfile(const PlayerProfile& profile, const std::string& directoryName) {
  // Makes the folder along with its first file. An empty name writes nothing, as the record would
  // otherwise land among the profile folders.
  if (!directoryName.empty()) WriteFileMakingFolder(ProfileRecordFile(directoryName), ToBinary(RecordOf(profile)));
}

void SaveSystem::SaveMapProgress(std::vector<std::string> locations) {
  // Memory is replaced first and the file is written from it, so both hold the same locations
  // without a reload. The diary writers below work in the same way.
  savedMapProgress = std::move(locations);
  SaveRecord(MapFile(), *savedMapProgress);
}

void SaveSystem::SaveGameManagerProgress(const GameManagerData* gmData) {
  // Nothing is written for null, so a file saved earlier stays as it was.
  if (!gmData) return LogError("GameManagerData variable is null!");
  SaveRecord(ProfileFile("gmData.gm"), *gmData);
}

// Written even when there are no items; the file then holds just the closing null entry.
void SaveSystem::SaveInventoryProgress() { SaveTerminated(InventoryFile(), *savedInventoryItems); }

void SaveSystem::SaveSceneProgressHO(const std::string& scene) {
  // An empty list writes nothing, so a scene without such items gets no file, and one already
  // there is kept.
  if (!savedInventoryHOItems->empty()) SaveTerminated(InventoryFile(scene), *savedInventoryHOItems);
}

// Items, objects and triggers of a scene are three separate files, each with its own extension
// constant, and each has to be saved and loaded by its own call.
void SaveSystem::SaveSceneProgress(const std::string& scene) {
  SaveRecord(SceneFile(scene, kItemsExtension), *savedGamesItems);
}
void SaveSystem::SaveObjectProgress(const std::string& scene) {
  SaveRecord(SceneFile(scene, kObjectsExtension), *savedObjects);
}
void SaveSystem::SaveTriggerProgress(const std::string& scene) {
  SaveRecord(SceneFile(scene, kTriggersExtension), *savedTriggers);
}
void SaveSystem::SaveCollectibles() { SaveRecord(OwnFile(kCollectiblesExtension), *savedCollectibles); }

void SaveSystem::SaveDiaryData(const std::vector<DiaryData>& diary) {
  savedDiary = diary;
  SaveRecord(OwnFile(kDiaryExtension), *savedDiary);
}

void SaveSystem::SaveStartingDiaryData(const std::vector<DiaryData>* diary) {
  // Leaves both startingDiaryData and the file untouched.
  if (!diary) return LogWarning(kNoDiary);
  startingDiaryData = *diary;
  SaveRecord(StartingDiaryFile(), *startingDiaryData);
}

void SaveSystem::SaveDiaryProgress(const std::vector<DiaryProgressData>& unlockedTasks) {
  allUnlockedTasks = unlockedTasks;
  SaveRecord(OwnFile(kDiaryProgressExtension), *allUnlockedTasks);
}

// Readers

std::optional<MenuOptionsData> SaveSystem::LoadMenuOptions() { return LoadRecord<MenuOptionsData>(OptionsFile()); }
std::optional<PlayerProfileData> SaveSystem::LoadPlayerProfile() {
  return LoadRecord<PlayerProfileData>(OwnFile(kProfileExtension));
}
std::optional<GameManagerData> SaveSystem::LoadGameManagerProgress() {
  return LoadRecord<GameManagerData>(ProfileFile("gmData.gm"));
}

void SaveSystem::LoadMapData() { LoadList(MapFile(), *savedMapProgress); }
// The list comes back with its closing null entry, so code that walks it must expect an entry
// without a value.
void SaveSystem::LoadInventoryProgress() { LoadList(InventoryFile(), *savedInventoryItems); }
void SaveSystem::LoadSceneProgressHO(const std::string& scene) {
  LoadList(InventoryFile(scene), *savedInventoryHOItems);
}
void SaveSystem::LoadSceneProgress(const std::string& scene) {
  LoadList(SceneFile(scene, kItemsExtension), *savedGamesItems);
}
void SaveSystem::LoadObjectProgress(const std::string& scene) {
  LoadList(SceneFile(scene, kObjectsExtension), *savedObjects);
}
void SaveSystem::LoadTriggerProgress(const std::string& scene) {
  LoadList(SceneFile(scene, kTriggersExtension), *savedTriggers);
}
void SaveSystem::LoadCollectibles() { LoadList(OwnFile(kCollectiblesExtension), *savedCollectibles); }
void SaveSystem::LoadDiaryData() { LoadList(OwnFile(kDiaryExtension), *savedDiary); }
void SaveSystem::LoadStartingDiaryData() { LoadList(StartingDiaryFile(), *startingDiaryData); }
void SaveSystem::LoadDiaryProgress() { LoadList(OwnFile(kDiaryProgressExtension), *allUnlockedTasks); }

// Folders

void SaveSystem::CreateStartingDirectories(const std::vector<DiaryData>* diary) {
  // The folders come first because the starting diary is written into the second of them. That
  // file is written only while it is missing, so a later change to the scene's diary does not
  // replace it.
  CreateFolder(OptionsFolder());
  CreateFolder(ProfilesFolder());
  if (!FileExists(StartingDiaryFile())) SaveStartingDiaryData(diary);
}

void SaveSystem::CreateDirectory(const std::string& directoryName) { CreateFolder(ProfileFolder(directoryName)); }

void SaveSystem::DeleteProfileDirectory(const std::string& profileName) {
  // Without a name the path would be the folder of every profile.
  if (profileName.empty()) return;
  if (FolderExists(ProfileFolder(profileName))) DeleteFolder(ProfileFolder(profileName));
}

// Uses the path as given, not one below the data folder.
void SaveSystem::CreateDocumentsSaveDirectory(const Path& path) { CreateFolder(path); }

// Each folder counts as a profile. The starting diary lies beside them but is a file, so it does
// not appear in the list.
std::vector<std::string> SaveSystem::LoadAllProfiles() { return ListFolders(ProfilesFolder()); }

}  // namespace game
