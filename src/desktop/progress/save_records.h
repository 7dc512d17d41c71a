// What the desktop edition keeps in its files. Field order is stream order.
#pragma once

#include "core/edition/desktop_profile.h"

namespace game::records {

// These defaults are not those of a first run: without a file there is no record at all, and
// MenuOptions sets its own values, with full screen on.
struct MenuOptionsData {
  float music = 0;
  float sounds = 0;
  float voices = 0;
  bool isCustomCursor = false;
  bool isFullscreen = false;
  std::string lastPlayedProfile;
};

// SaveSystem fills this from PlayerProfile, and PlayerProfile::LoadProfiles copies it back. A new
// field has to be added in both places and in the description list, or it is lost between runs.
struct PlayerProfileData {
  std::string profileName;
  std::string lastScenePlayed;
  std::string difficulty;
  bool firstDifficultyDialog = false;
  int globalMissclicks = 0;
  int tutorialStep = 0;
  TutorialState tutorial = TutorialState::UNDECIDED;
  std::map<std::string, int> collectibles;
  std::vector<std::string> achievements;
};

struct ItemInventoryInfo {
  std::string itemName;
  bool active = true;
};
/// A list of these ends in a null entry. Files written before end in an entry without an item instead.
struct ItemInventoryData {
  std::optional<ItemInventoryInfo> item;
};

struct ItemInventoryHOInfo {
  std::string itemName;
  bool active = true;
  bool picked = false;
  std::string text;
};
struct ItemInventoryHOData {
  std::optional<ItemInventoryHOInfo> item;
};

struct ItemInfo {
  std::string itemName;
  bool collected = false;
  bool active = true;
  bool visible = true;
  bool enabled = true;
  bool isLocked = false;
};
// The item is not optional here, and the list of these is saved without a closing null entry,
// unlike the inventories; the same holds for objects, triggers and collectibles.
struct ItemProgressData {
  ItemInfo item;
};

struct ObjectInfo {
  std::string objectName;
  bool collected = false;
  bool active = true;
  bool visible = true;
  bool enabled = true;
};
struct ObjectProgressData {
  ObjectInfo item;
};

struct TriggerInfo {
  std::string triggerName;
  bool active = true;
  bool enabled = true;
};
struct TriggerData {
  TriggerInfo trigger;
};

struct CollectiblesInfo {
  std::string name;
  int count = 0;
};
struct CollectiblesProgressData {
  CollectiblesInfo item;
};

// The description list names these in the same order; keep the two in step.
enum class TaskState { LOCKED, ACTIVE, DONE };

/// One task of the diary, and what completes it.
struct DiaryData {
  int taskID = 0;
  std::string taskName;
  std::string taskDescription;
  TaskState taskState = TaskState::LOCKED;
  bool clickOnItem = false;
  std::string clickedItem;
  std::string clickedInScene;
  bool useItem = false;
  std::string itemToUseOn;
  std::string usedInScene;
  bool onLoadScene = false;
  std::string loadedScene;
  bool onUnloadScene = false;
  std::string unloadedScene;
  std::vector<int> nextTaskToActivate;
};

// The part of a task kept for the unlocked list: its conditions and follow-up tasks remain in
// DiaryData alone.
struct DiaryProgressData {
  std::string taskName;
  std::string taskDescription;
  TaskState taskState = TaskState::LOCKED;
};

}  // namespace game::records
