// The one place where the desktop edition touches the disk. Every file holds one record or one list.
//
// The lists below are filled by the callers before a write and read by them after a read. A reader whose file is
// missing leaves its list as it was, so callers test for the file first. The installation's list of zone destinations
// is ZoneTriggerFile's.
#pragma once

#include "desktop/progress/game_manager.h"
#include "desktop/progress/save_records.h"
#include "engine/storage/path.h"

namespace game {

class MenuOptions;
class PlayerProfile;

struct SaveSystem {
  static inline PerRun<std::vector<records::DiaryData>> savedDiary;
  static inline PerRun<std::vector<records::DiaryData>> startingDiaryData;
  static inline PerRun<std::vector<records::DiaryProgressData>> allUnlockedTasks;
  static inline PerRun<std::vector<records::ItemProgressData>> savedGamesItems;
  static inline PerRun<std::vector<records::ObjectProgressData>> savedObjects;
  static inline PerRun<std::vector<records::TriggerData>> savedTriggers;
  static inline PerRun<std::vector<records::CollectiblesProgressData>> savedCollectibles;
  /// The two lists of a bar end in a null entry once written, and so do they when read.
  static inline PerRun<std::vector<std::optional<records::ItemInventoryData>>> savedInventoryItems;
  static inline PerRun<std::vector<std::optional<records::ItemInventoryHOData>>> savedInventoryHOItems;
  static inline PerRun<std::vector<std::string>> savedMapProgress;

  // Where things are. The current profile's folder is the one that MenuOptions::lastPlayedProfile names now.

  static Path OptionsFolder();
  static Path ProfilesFolder();
  static Path ProfileFolder(const std::string& profileName);
  /// A file in the current profile's folder.
  static Path ProfileFile(const std::string& fileName);
  /// The current profile's file of one kind, named after the profile.
  static Path OwnFile(std::string_view extension);
  /// The current profile's file of one kind for one scene, named after the scene.
  static Path SceneFile(const std::string& scene, std::string_view extension);
  /// The inventory bar's file; with a scene, that of the scene's hidden-object bar.
  static Path InventoryFile(const std::string& scene = "");
  static Path MapFile();
  /// The diary as the game ships it, which every new profile starts from.
  static Path StartingDiaryFile();

  // The kinds of file in a profile's folder.
  static constexpr std::string_view kProfileExtension = ".svq";
  static constexpr std::string_view kDiaryExtension = ".di";
  static constexpr std::string_view kDiaryProgressExtension = ".dipro";
  static constexpr std::string_view kCollectiblesExtension = ".cl";
  static constexpr std::string_view kItemsExtension = ".it";
  static constexpr std::string_view kObjectsExtension = ".ob";
  static constexpr std::string_view kTriggersExtension = ".tr";

  static bool DoesFileExists(const Path& path);

  // Writers. None but CreateProfile creates a folder.

  static void SaveMenuOptions(const MenuOptions& menu);
  static void SaveProfile(const PlayerProfile& profile, const std::string& directoryName);
  /// Saves a new profile in its own folder, which appears already holding it: after a crash there is the whole profile
  /// or none.
  static void CreateProfile(const PlayerProfile& profile, const std::string& directoryName);
  static void SaveMapProgress(std::vector<std::string> locations);
  static void SaveGameManagerProgress(const GameManagerData* gmData);
  static void SaveInventoryProgress();
  static void SaveSceneProgressHO(const std::string& scene);
  static void SaveSceneProgress(const std::string& scene);
  static void SaveObjectProgress(const std::string& scene);
  static void SaveTriggerProgress(const std::string& scene);
  static void SaveCollectibles();
  /// The diary control's list; the two lists are kept as savedDiary and allUnlockedTasks.
  static void SaveDiaryData(const std::vector<records::DiaryData>& diary);
  /// Without a diary (none) nothing is written.
  static void SaveStartingDiaryData(const std::vector<records::DiaryData>* diary);
  static void SaveDiaryProgress(const std::vector<records::DiaryProgressData>& unlockedTasks);

  // Readers. A record reader gives none for a missing or unusable file.

  static std::optional<records::MenuOptionsData> LoadMenuOptions();
  static std::optional<records::PlayerProfileData> LoadPlayerProfile();
  static std::optional<GameManagerData> LoadGameManagerProgress();
  static void LoadMapData();
  static void LoadInventoryProgress();
  static void LoadSceneProgressHO(const std::string& scene);
  static void LoadSceneProgress(const std::string& scene);
  static void LoadObjectProgress(const std::string& scene);
  static void LoadTriggerProgress(const std::string& scene);
  static void LoadCollectibles();
  static void LoadDiaryData();
  static void LoadStartingDiaryData();
  static void LoadDiaryProgress();

  // Folders.

  /// Also writes the diary template from `diary`, the diary of the scene that holds the options, when there is none.
  static void CreateStartingDirectories(const std::vector<records::DiaryData>* diary);
  static void CreateDirectory(const std::string& directoryName);
  static void DeleteProfileDirectory(const std::string& profileName);
  static void CreateDocumentsSaveDirectory(const Path& path);
  /// The names of the profiles' folders, for the title menu to list; none without a folder of profiles.
  [[nodiscard]] static std::vector<std::string> LoadAllProfiles();
};

}  // namespace game
