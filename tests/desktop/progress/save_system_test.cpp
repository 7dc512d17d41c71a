/*
 * Writes and reads a profile's files through SaveSystem and checks both the lists in memory and
 * what lies on disk. The fixture makes the folders and picks the profile "Ada", and each test
 * starts from there. SaveSystem's lists and the current profile are static, so a test sets them
 * before a load to tell values read from a file from values left over. Many cases concern what
 * must stay as it was: other profiles, damaged files, the targets of links and lists whose file is
 * absent.
 */
#include "desktop/progress/save_system.h"

#include <fstream>

#include "desktop/progress/menu_options.h"
#include "desktop/progress/trackers/saved_items.h"
#include "engine/storage/records.h"
#include "support/stage.h"
#include "trackers/trackers_desk.h"

namespace game {
namespace {

using namespace records;
using support::InventoryFixture;
using support::Logged;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

/// A run with the folders that the options make when they start, and a current profile.
struct Saves : testing::Test {
  // The stage is a member and so exists before this body runs. The starting folders come first, as
  // the profile's own folder is made inside them.
  Saves() {
    SaveSystem::CreateStartingDirectories(nullptr);
    Play("Ada");
  }

  // Makes the profile current and gives it a folder; setting lastPlayedProfile alone would create
  // none.
  void Play(const std::string& profile) {
    MenuOptions::lastPlayedProfile = profile;
    SaveSystem::CreateDirectory(profile);
  }
  // Spells the path out without asking SaveSystem, so that a changed file name or folder makes the
  // tests fail.
  fs::path OnDisk(const std::string& file) const { return stage.folder.path / "data" / "Profiles" / file; }

  support::Stage stage;
};

TEST_F(Saves, AnInventoryEndsInANullEntryThatReadersSeeToo) {
  SaveSystem::SaveInventoryProgress();
  // This entry is present but has no item. The null found after the load can therefore only come
  // from the file.
  SaveSystem::savedInventoryItems = {ItemInventoryData{}};
  SaveSystem::LoadInventoryProgress();
  ASSERT_EQ(SaveSystem::savedInventoryItems->size(), 1u) << "an empty bar";
  EXPECT_FALSE(SaveSystem::savedInventoryItems->front());

  SaveSystem::savedInventoryItems = {ItemInventoryData{ItemInventoryInfo{"Key", true}},
                                     ItemInventoryData{ItemInventoryInfo{"Rope", true}}};
  SaveSystem::SaveInventoryProgress();
  EXPECT_FALSE(SaveSystem::savedInventoryItems->back()) << "the writer's list holds it too";
  // The whole content is compared, so any change of format shows here, even one that this program
  // could still read back.
  EXPECT_EQ(ReadFile(SaveSystem::InventoryFile()), InventoryFixture("ending_in_null"));
}

TEST_F(Saves, AnInventoryReadsAsItsItemsWhicheverItsEnd) {
  for (const char* form : {"ending_in_null", "ending_in_an_empty_entry", "written_by_the_runtime"}) {
    SCOPED_TRACE(form);
    ASSERT_TRUE(WriteFile(SaveSystem::InventoryFile(), InventoryFixture(form)));
    // Without this, a load that did nothing would pass on the two items of the round before.
    SaveSystem::savedInventoryItems->clear();
    SaveSystem::LoadInventoryProgress();
    // The forms end differently, so the end mark is taken off before the items are counted.
    const std::vector<ItemInventoryData> items = WithoutEndMark(*SaveSystem::savedInventoryItems);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].item->itemName, "Key");
    EXPECT_EQ(items[1].item->itemName, "Rope");
    EXPECT_TRUE(items[1].item->active);
  }
}

TEST_F(Saves, AnEmptyHiddenObjectBarLeavesItsFileAsItWas) {
  SaveSystem::savedInventoryHOItems = {ItemInventoryHOData{ItemInventoryHOInfo{"cup", true, true, "Cup"}}};
  SaveSystem::SaveSceneProgressHO("Attic_HO");
  // Saving the emptied list must not replace the file. The bar of the inventory differs: when
  // empty, it is written as a single null entry.
  SaveSystem::savedInventoryHOItems->clear();
  SaveSystem::SaveSceneProgressHO("Attic_HO");
  EXPECT_TRUE(fs::exists(OnDisk("Ada/InventoryAttic_HO")));

  SaveSystem::LoadSceneProgressHO("Attic_HO");
  // The cup and the null that ends the list, both from the first save.
  ASSERT_EQ(SaveSystem::savedInventoryHOItems->size(), 2u);
  EXPECT_TRUE(SaveSystem::savedInventoryHOItems->front()->item->picked);
  EXPECT_FALSE(SaveSystem::savedInventoryHOItems->back());
}

TEST_F(Saves, AHiddenObjectBarWrittenBeforeStillReads) {
  // The second entry is present but holds no item, which is the other way a list may end;
  // WithoutEndMark has to drop it and leave one.
  const std::vector<ItemInventoryHOData> before{{ItemInventoryHOInfo{"cup", true, true, ""}}, {}};
  ASSERT_TRUE(SaveRecord(SaveSystem::InventoryFile("Attic_HO"), before));
  SaveSystem::LoadSceneProgressHO("Attic_HO");
  const std::vector<ItemInventoryHOData> entries = WithoutEndMark(*SaveSystem::savedInventoryHOItems);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].item->picked);
}

TEST_F(Saves, EachProfileReadsOnlyItsOwnFiles) {
  SaveSystem::savedGamesItems = {{ItemInfo{.itemName = "key", .collected = true}}};
  SaveSystem::SaveSceneProgress("Hall");
  // Both profiles save a scene called "Hall", so a file shared between them would give Ada the
  // lamp below.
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
  // A null pointer is logged and writes nothing: the orders saved just before are still read after
  // the restart.
  SaveSystem::SaveGameManagerProgress(nullptr);
  EXPECT_TRUE(Logged("GameManagerData variable is null!"));

  stage.Restart();
  // The profile is chosen again after the restart, since the registry is looked up in the current
  // profile's folder.
  MenuOptions::lastPlayedProfile = "Ada";
  const std::optional<GameManagerData> read = SaveSystem::LoadGameManagerProgress();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objectsToDestroy.at("Vase"), "Hall");
  EXPECT_EQ(read->itemsToUnlock.at("Key"), "Cellar");
  EXPECT_THAT(read->triggersToActivate, IsEmpty());
  // Bea never got a folder in this test, so her registry is simply absent and the result is empty.
  MenuOptions::lastPlayedProfile = "Bea";
  EXPECT_FALSE(SaveSystem::LoadGameManagerProgress());
}

TEST_F(Saves, ADamagedFileReadsAsMissingAndIsKept) {
  std::ofstream(OnDisk("Ada/gmData.gm")) << "not a record";
  EXPECT_FALSE(SaveSystem::LoadGameManagerProgress());
  // The damaged file is moved aside under a new name, so its content can still be recovered and
  // the next save has a free place.
  EXPECT_TRUE(fs::exists(OnDisk("Ada/gmData.gm.damaged")));

  std::ofstream(OnDisk("Ada/map.svq")) << "\x00\x01";
  // A load that fails leaves the list in memory alone, so this value must still be there
  // afterwards.
  SaveSystem::savedMapProgress = {"regular"};
  SaveSystem::LoadMapData();
  EXPECT_THAT(*SaveSystem::savedMapProgress, ElementsAre("regular"));
}

TEST_F(Saves, WithoutAProfileNothingOfAnotherIsTouched) {
  SaveSystem::SaveMapProgress({"regular", "locked"});
  MenuOptions::lastPlayedProfile = "";
  SaveSystem::SaveMapProgress({"invisible"});
  // With an empty name the file lands in the Profiles folder itself, beside Ada's folder and not
  // in it.
  EXPECT_TRUE(fs::exists(OnDisk("map.svq")));

  // An empty name would stand for the Profiles folder, with every profile inside it, so the call
  // must delete nothing.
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
  // Here the profile's folder is itself a link, while Ada's is a real folder with a link inside.
  fs::create_directory_symlink(elsewhere, OnDisk("Bea"));

  SaveSystem::DeleteProfileDirectory("Ada");
  SaveSystem::DeleteProfileDirectory("Bea");
  // symlink_status looks at the link and not at its target; a plain exists follows links and would
  // also call a link with a lost target gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(OnDisk("Ada"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(OnDisk("Bea"))));
  EXPECT_TRUE(fs::exists(elsewhere / "letters"));
}

TEST_F(Saves, ANameIsOneFolderWhateverItSays) {
  // Taken as a path, this name would lead out of Profiles to data/Options, one of the folders made
  // at the start. It has to be kept as one folder name, and to be listed again just as it was
  // typed.
  Play("../Options");
  SaveSystem::SaveMapProgress({"regular"});
  EXPECT_THAT(SaveSystem::LoadAllProfiles(), ElementsAre("../Options", "Ada"));
  SaveSystem::DeleteProfileDirectory("../Options");
  // Deleting the profile must not have reached the real Options folder that its name seems to
  // point to.
  EXPECT_TRUE(fs::exists(stage.folder.path / "data" / "Options"));
  EXPECT_THAT(SaveSystem::LoadAllProfiles(), ElementsAre("Ada"));
}

}  // namespace
}  // namespace game
