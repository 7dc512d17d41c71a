// The mobile player's whole progress. The game changes these records directly and then calls XmlSaver::Save.
// The order of the fields is the order in the saved files. Dates are DateTime::ToText, numbers in texts NumberText.
#pragma once

#include <string>
#include <vector>

namespace game::records {

/// Stands for "nothing": the e-mail of a player who never logged in, and the name of the one row with which each list
/// of a new profile begins.
inline constexpr const char* kEmpty = "empty";

struct Energy {
  int Current = 0;
  int Max = 0;
  std::string EnergyEndTime;  ///< Of the unlimited period; in the past when there is none.
  std::string LastCounted;
  int RemainingToNext = 0;  ///< Seconds to the next point, as of LastCounted.
};

struct Skip {
  int Amount = 0;
};

struct Hints {
  int Amount = 0;
};

struct Coins {
  int Amount = 0;
};

struct Achievement {
  int CompletedMgWithouReset = 0;
  int FinishedInLessThanMinute = 0;
  int CompletedNonSkipDays = 0;
};

/// The rotating sale.
struct ShopActions {
  std::string EndTime;
  int CurrentAction = 0;
  std::string ActionStartTime;
};

/// The daily reward.
struct Dayaward {
  std::string LastClaimed;
  int Streak = 0;
};

/// The timed star event.
struct Eventinfo {
  bool Active = false;
  int CompletedLevels = 0;
  std::string EndTime;
  int RewardOption = 0;
};

/// The game knows it as LevelsController::TaskState.
enum class SavedTaskState { locked, unlocked, skipped, done };

struct Task {
  int Id = 0;
  int DayId = 0;
  SavedTaskState TaskState = SavedTaskState::locked;
  bool cutsceneWatched = false;
  bool timeAchievementFinished = false;
};

struct Tasks {
  std::vector<records::Task> Task;
};

struct Dayssys {
  int CurrentDayId = 0;
  int CurrentTaskId = 0;
  bool CutsceneFinished = false;  ///< The opening cutscene.
  records::Tasks Tasks;
  bool IsDialogueSkipped = false;  ///< On the current day.
  int FinishedDialogueWithoutSkip = 0;
};

struct BuildingData {
  int BuildingId = 0;
  int ChoiceId = 0;  ///< -1 while none is chosen.
  bool IsEditable = false;
};

struct Buildingsys {
  std::vector<BuildingData> BuildingDataList;
};

struct Collectibledata {
  std::string Name;
  int Count = 0;
  bool Claimed = false;
};

/// Only ever holds its placeholder: collectibles keep their state in the preferences.
struct Collectiblesdata {
  std::vector<Collectibledata> CollectibleDataList;
};

struct AchievementData {
  std::string Name;
  std::string State;  ///< "LOCKED", "UNCOMPLETED", "COMPLETED" or "CLAIMED"
  int Count = 0;
};

struct AchievementsData {
  std::vector<AchievementData> AchievementDataList;
};

struct Character {
  /// As the first of AnimationStates, it says that no states are stored.
  static constexpr int kNoAnimationStates = 1389;

  std::string Name;
  bool Active = false;
  std::string Position;              ///< See PoseText.
  std::vector<int> AnimationStates;  ///< The hash of each animator layer's state.
};

struct Characters {
  /// Takes the place of the first record of that name, or else of the placeholder, or else goes last.
  void Put(Character character);

  std::vector<Character> CharactersList;
};

struct MapObject {
  static constexpr const char* kUnchanged = "-1";

  std::string Name;
  bool ActiveState = false;
  bool ParticlePlaying = false;
  std::string AnimationClip = kEmpty;
  std::string SpriteAlpha = kUnchanged;
  std::string Collider2DEnabled = kUnchanged;  ///< Or "0" or "1".
};

/// A thing on the map, and the character's bone that holds it. For the offsets see OffsetText.
struct MapItem {
  /// The record of an item that nobody holds.
  static MapItem NotHeld(std::string name) { return {std::move(name), kEmpty, kEmpty, "0:0:0", "0:0:0", "0:0:0"}; }

  std::string Name;
  std::string Character;
  std::string BoneName;
  std::string PositionOffset;
  std::string RotationOffset;
  std::string ScaleOffset;  ///< All zero leaves the scale alone.
};

struct Map {
  std::vector<MapObject> ObjectsList;
  std::vector<MapItem> ItemsList;
  /// Cutscene event objects to run when the map is next loaded.
  std::vector<std::string> mapEventsToTrigger;
};

struct TutorialData {
  std::string tutorialName;
  int finished = 0;  ///< 1 or 0
};

struct TutorialDataList {
  std::vector<TutorialData> TutorialsList;
};

struct Profile {
  std::string Email;
  bool TermsAccepted = false;
  bool FbSigned = false;
  bool FbLiked = false;
  bool IgLiked = false;
  bool IgReward = false;
  std::string LastPlayed;  ///< Stamped by every save; decides between the local and the cloud copy.
  records::Energy Energy;
  records::Skip Skip;
  Hints Hint;
  records::Coins Coins;
  int Stars = 0;
  records::Achievement Achievement;
  int Level = 0;
  float MusicVolume = 0;
  float EffectsVolume = 0;
  bool VideoWatched = false;
  records::ShopActions ShopActions;
  Dayaward DayAward;
  Eventinfo EventInfo;
  Dayssys DaysSys;
  std::string CameraPos;  ///< See CameraText.
  Buildingsys BuildingSys;
  records::Collectiblesdata Collectiblesdata;
  records::AchievementsData AchievementsData;
  records::Characters Characters;
  records::Map Map;
  TutorialDataList Tutorial;
  int StandaloneDifficulty = 0;
};

/// The root element of a profile's XML copy.
inline constexpr const char* kProfileElement = "profile";

}  // namespace game::records
