// A desktop scene written in a test, played by a profile whose folder exists, and a plain view of what the trackers
// wrote.
#pragma once

#include <fstream>

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "engine/content/content.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "support/player.h"

namespace support {

inline constexpr const char* kProfile = "Ada";

/// An inventory file kept for the tests: the game's list of Key and Rope as it writes it now ("ending_in_null"), as it
/// wrote it before ("ending_in_an_empty_entry"), and as the runtime's own serializer writes it
/// ("written_by_the_runtime"). tools/saved_files.sh reads them with that serializer.
inline std::string InventoryFixture(const std::string& name) {
  std::ifstream file(engine::Content::FindFolder().parent_path() / "tests/desktop/progress/inventory_files" / name,
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Runs at the start of every run of the player, after the profile has been chosen.
using BeforePlay = std::function<void()>;

inline void ChooseProfile(const std::string& profile) {
  game::MenuOptions::lastPlayedProfile = profile;
  game::SaveSystem::CreateStartingDirectories(nullptr);
  game::SaveSystem::CreateDirectory(profile);
}

/// `objects` go beside a camera and the item managers; `items` are the entries of a data file, as "test/NAME".
inline Player OnDesk(const std::string& objects, const std::string& items = "  none: {}\n", BeforePlay before = {}) {
  const auto prepare = [before] {
    ChooseProfile(kProfile);
    if (before) before();
  };
  return Player::InYaml("  - use: kit/camera\n  - use: kit/items" + objects,
                        {.files = {{"data/test.yaml", "Item:\n" + items}}, .bare = true, .prepare = prepare});
}

/// A record as a line: its name, then the flags that are set.
template <class Info>
std::string Line(const Info& info) {
  std::string line;
  const auto flag = [&](bool on, const char* name) {
    if (on) line += fmt::format(" {}", name);
  };
  if constexpr (requires { info.itemName; }) line = info.itemName;
  if constexpr (requires { info.objectName; }) line = info.objectName;
  if constexpr (requires { info.triggerName; }) line = info.triggerName;
  flag(info.active, "active");
  if constexpr (requires { info.visible; }) flag(info.visible, "visible");
  if constexpr (requires { info.enabled; }) flag(info.enabled, "enabled");
  if constexpr (requires { info.isLocked; }) flag(info.isLocked, "locked");
  if constexpr (requires { info.picked; }) flag(info.picked, "picked");
  return line;
}

/// The lines of a list as a reader of the save system leaves it; null entries read "null", and entries without an item
/// "end".
template <class Data>
std::vector<std::string> Lines(const std::vector<std::optional<Data>>& list) {
  std::vector<std::string> lines;
  for (const std::optional<Data>& data : list) {
    lines.push_back(!data ? "null" : data->item ? Line(*data->item) : "end");
  }
  return lines;
}

template <class Data>
std::vector<std::string> Lines(const std::vector<Data>& list) {
  std::vector<std::string> lines;
  for (const Data& data : list) {
    if constexpr (requires { data.trigger; }) {
      lines.push_back(Line(data.trigger));
    } else {
      lines.push_back(Line(data.item));
    }
  }
  return lines;
}

inline std::vector<std::string> SavedItems(const std::string& scene = "test") {
  game::SaveSystem::savedGamesItems->clear();
  game::SaveSystem::LoadSceneProgress(scene);
  return Lines(*game::SaveSystem::savedGamesItems);
}

inline std::vector<std::string> SavedObjects(const std::string& scene = "test") {
  game::SaveSystem::savedObjects->clear();
  game::SaveSystem::LoadObjectProgress(scene);
  return Lines(*game::SaveSystem::savedObjects);
}

inline std::vector<std::string> SavedTriggers(const std::string& scene = "test") {
  game::SaveSystem::savedTriggers->clear();
  game::SaveSystem::LoadTriggerProgress(scene);
  return Lines(*game::SaveSystem::savedTriggers);
}

inline std::vector<std::string> SavedInventory() {
  game::SaveSystem::savedInventoryItems->clear();
  game::SaveSystem::LoadInventoryProgress();
  return Lines(*game::SaveSystem::savedInventoryItems);
}

inline std::vector<std::string> SavedList(const std::string& scene) {
  game::SaveSystem::savedInventoryHOItems->clear();
  game::SaveSystem::LoadSceneProgressHO(scene);
  return Lines(*game::SaveSystem::savedInventoryHOItems);
}

/// A file of the current profile.
inline bool Saved(const std::string& fileName) {
  return game::SaveSystem::DoesFileExists(game::SaveSystem::ProfileFile(fileName));
}

/// The wands that the keepsakes count.
inline int Wands() { return game::CollectiblesManager::Instance()->GetCollectiblesCount("Wands"); }

/// Whether an object of that name is there at all, shown or not.
inline bool Exists(std::string_view name) {
  return static_cast<bool>(engine::FindObject(name, engine::Inactive::Include));
}

}  // namespace support
