// The desktop title as most of its tests find it, set up and waiting, and the moves that they share: making and
// choosing profiles, and reading what the title shows and writes.
#pragma once

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "engine/storage/records.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text_input.h"
#include "support/menus.h"
#include "support/player.h"

namespace support {

inline constexpr const char* kTitle = "00_00_Main_Menu";
/// Where a new profile begins, here a scene of its own.
inline constexpr const char* kFirstScene = "00_01_doorstep";

inline Setup OnDesktop(std::map<std::string, std::string> files = {}) {
  // In place of the story's first room.
  files.emplace(fmt::format("scenes/desktop/story/{}.yaml", kFirstScene), "objects:\n  - use: kit/camera\n");
  return {.edition = "desktop", .files = std::move(files), .bare = true};
}

/// At the title, once it has set itself up.
struct Title : testing::Test {
  void SetUp() override { player.Wait(kSetUpSeconds); }
  /// Starts the game again on the same disk.
  void Again() {
    player.Restart(kTitle);
    player.Wait(kSetUpSeconds);
  }

  /// The title comes in behind the interface's fade.
  static constexpr float kSetUpSeconds = 0.3f;
  Player player = Player::In(kTitle, OnDesktop());
};

inline bool CanPress(std::string_view button) { return Find<engine::Button>(button)->interactable; }
inline std::string FieldText() { return Find<engine::TextInput>("NameField")->text; }

inline std::optional<game::records::PlayerProfileData> RecordOf(const std::string& profile) {
  return engine::LoadRecord<game::records::PlayerProfileData>(game::SaveSystem::ProfileFolder(profile) /
                                                              (profile + ".svq"));
}

inline std::optional<game::records::MenuOptionsData> Options() {
  return engine::LoadRecord<game::records::MenuOptionsData>(game::SaveSystem::OptionsFolder() / "menu.svq");
}

/// Through the profile panel, unless the name entry is open already.
inline void CreateProfile(Player& player, const std::string& name) {
  if (!IsShown("ProfileCreationPanel")) {
    if (!IsShown("Profiles")) player.Tap("ProfileButton");
    player.Tap("NewProfile");
  }
  player.Tap("NameField");
  player.Type(name);
  player.Tap("Create");
}

inline void SelectProfile(Player& player, const std::string& name) {
  if (!IsShown("Profiles")) player.Tap("ProfileButton");
  player.Tap(fmt::format("Profiles/Sheet/List/Viewport/Content/{}", name));
}

/// A profile on the disk as a game in progress leaves it.
inline void WriteProfile(const std::string& name, game::records::PlayerProfileData record) {
  record.profileName = name;
  game::SaveSystem::CreateDirectory(name);
  ASSERT_TRUE(engine::SaveRecord(game::SaveSystem::ProfileFolder(name) / (name + ".svq"), record));
}

}  // namespace support
