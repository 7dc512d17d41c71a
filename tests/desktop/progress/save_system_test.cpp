#include "desktop/progress/save_system.h"

#include <fstream>

#include "desktop/progress/menu_options.h"
#include "engine/storage/records.h"
#include "support/stage.h"

namespace game {
namespace {

using namespace records;
using support::Logged;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

/// A run with the folders that the options make when they start, and a current profile.
struct Saves : testing::Test {
  Saves() {
    SaveSystem::CreateStartingDirectories(nullptr);
    Play("Ada");
  }

  void Play(const std::string& profile) {
    MenuOptions::lastPlayedProfile = profile;
    SaveSystem::CreateDirectory(profile);
  }
  fs::path OnDisk(const std::string& file) const { return stage.folder.path / "data" / "Profiles" / file; }

  support::Stage stage;
};

TEST_F(Saves, AnInventoryEndsInOneEmptyEntryThatReadersSeeToo) {
  SaveSystem::SaveInventoryProgress();
  SaveSystem::savedInventoryItems->clear();
  SaveSystem::LoadInventoryProgress();
  ASSERT_EQ(SaveSystem::savedInventoryItems->size(), 1u);
  EXPECT_FALSE(SaveSystem::savedInventoryItems->front().item);

  SaveSystem::savedInventoryItems = {{ItemInventoryInfo{"key", true}}, {ItemInventoryInfo{"rope", false}}};
  SaveSystem::SaveInventoryProgress();
  stage.Restart();
  MenuOptions::lastPlayedProfile = "Ada";
  SaveSystem::LoadInventoryProgress();
  const auto& read = *SaveSystem::savedInventoryItems;
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].item->itemName, "key");
  EXPECT_FALSE(read[1].item->active);
  EXPECT_FALSE(read[2].item);
}

TEST_F(Saves, AnEmptyHiddenObjectBarLeavesItsFileAsItWas) {
  SaveSystem::savedInventoryHOItems = {{ItemInventoryHOInfo{"cup", true, true, "Cup"}}};
  SaveSystem::SaveSceneProgressHO("Attic_HO");
  SaveSystem::savedInventoryHOItems->clear();
  SaveSystem::SaveSceneProgressHO("Attic_HO");
  EXPECT_TRUE(fs::exists(OnDisk("Ada/InventoryAttic_HO")));

  SaveSystem::LoadSceneProgressHO("Attic_HO");
  ASSERT_EQ(SaveSystem::savedInventoryHOItems->size(), 2u);
  EXPECT_TRUE(SaveSystem::savedInventoryHOItems->front().item->picked);
}

TEST_F(Saves, EachProfileReadsOnlyItsOwnFiles) {
  SaveSystem::savedGamesItems = {{ItemInfo{.itemName = "key", .collected = true}}};
  SaveSystem::SaveSceneProgress("Hall");
  Play("Bea");
  SaveSystem::savedGamesItems = {{ItemInfo{.itemName = "lamp"}}};
  SaveSystem::SaveSceneProgress("Hall");
  SaveSystem::LoadSceneProgress("Cellar");  // No such file: the list stays.
  EXPECT_EQ(SaveSystem::savedGamesItems->front().item.itemName, "lamp");

  Play("Ada");
  SaveSystem::LoadSceneProgress("Hall");
  EXPECT_EQ(SaveSystem::savedGamesItems->front().item.itemName, "key");
  EXPECT_THAT(SaveSystem::LoadAllProfiles(), ElementsAre("Ada", "Bea"));
}

TEST_F(Saves, TheRegistryComesBackAfterARestartForItsProfileOnly) {
  GameManagerData orders;
  orders.objectsToDestroy["Vase"] = "Hall";
  orders.itemsToUnlock["Key"] = "Cellar";
  SaveSystem::SaveGameManagerProgress(&orders);
  SaveSystem::SaveGameManagerProgress(nullptr);
  EXPECT_TRUE(Logged("GameManagerData variable is null!"));

  stage.Restart();
  MenuOptions::lastPlayedProfile = "Ada";
  const std::optional<GameManagerData> read = SaveSystem::LoadGameManagerProgress();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objectsToDestroy.at("Vase"), "Hall");
  EXPECT_EQ(read->itemsToUnlock.at("Key"), "Cellar");
  EXPECT_THAT(read->triggersToActivate, IsEmpty());
  MenuOptions::lastPlayedProfile = "Bea";
  EXPECT_FALSE(SaveSystem::LoadGameManagerProgress());
}

TEST_F(Saves, ADamagedFileReadsAsMissingAndIsKept) {
  std::ofstream(OnDisk("Ada/gmData.gm")) << "not a record";
  EXPECT_FALSE(SaveSystem::LoadGameManagerProgress());
  EXPECT_TRUE(fs::exists(OnDisk("Ada/gmData.gm.damaged")));

  std::ofstream(OnDisk("Ada/map.svq")) << "\x00\x01";
  SaveSystem::savedMapProgress = {"regular"};
  SaveSystem::LoadMapData();
  EXPECT_THAT(*SaveSystem::savedMapProgress, ElementsAre("regular"));
}

TEST_F(Saves, WithoutAProfileNothingOfAnotherIsTouched) {
  SaveSystem::SaveMapProgress({"regular", "locked"});
  MenuOptions::lastPlayedProfile = "";
  SaveSystem::SaveMapProgress({"invisible"});
  EXPECT_TRUE(fs::exists(OnDisk("map.svq")));

  SaveSystem::DeleteProfileDirectory("");
  SaveSystem::DeleteProfileDirectory("Nobody");
  EXPECT_TRUE(fs::exists(OnDisk("Ada/map.svq")));
  SaveSystem::DeleteProfileDirectory("Ada");
  EXPECT_FALSE(fs::exists(OnDisk("Ada")));
}

TEST_F(Saves, DeletingAProfileRemovesItsLinksButNotWhatTheyPointAt) {
  const fs::path elsewhere = stage.folder.path / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "letters") << "kept";
  fs::create_directory_symlink(elsewhere, OnDisk("Ada/Shortcut"));
  fs::create_directory_symlink(elsewhere, OnDisk("Bea"));

  SaveSystem::DeleteProfileDirectory("Ada");
  SaveSystem::DeleteProfileDirectory("Bea");
  EXPECT_FALSE(fs::exists(fs::symlink_status(OnDisk("Ada"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(OnDisk("Bea"))));
  EXPECT_TRUE(fs::exists(elsewhere / "letters"));
}

TEST_F(Saves, ANameIsOneFolderWhateverItSays) {
  Play("../Options");
  SaveSystem::SaveMapProgress({"regular"});
  EXPECT_THAT(SaveSystem::LoadAllProfiles(), ElementsAre("../Options", "Ada"));
  SaveSystem::DeleteProfileDirectory("../Options");
  EXPECT_TRUE(fs::exists(stage.folder.path / "data" / "Options"));
  EXPECT_THAT(SaveSystem::LoadAllProfiles(), ElementsAre("Ada"));
}

}  // namespace
}  // namespace game
