// The keepsake counters follow the profile, and the menu scenes leave its file alone.
#include <fstream>

#include "core/edition/trackers.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "trackers_desk.h"

namespace game {
namespace {

using namespace support;

// The label is made reading 3/6, while a profile without a readable file must count 0. The number
// drawn in the scene is therefore never taken for the count.
const std::string kCounters = R"(objects:
  - use: desktop/managers
  - use: desktop/trackers/collectibles
    children: [{name: Wands, Text: {text: Wands 3/6}}]
)";

// Sets the number in the manager, then has the current tracker save at once, so a following check
// of the file or a restart sees what that save did.
void Count(int wands) {
  CollectiblesManager::Instance()->SetCollectiblesCount("Wands", wands);
  CollectiblesTracker::Current()->SaveSceneProgress();
}

TEST(CollectiblesProgress, AProfileWithoutAFileCountsNothingAndTheMenusWriteNothing) {
  Player player = Player::In("menu_00", {.edition = "desktop",
                                         .files = {{"scenes/menu_00.yaml", kCounters}, {"scenes/shed.yaml", kCounters}},
                                         .bare = true,
                                         .prepare = [] { ChooseProfile(kProfile); }});
  EXPECT_EQ(Wands(), 0);
  Count(2);
  // The same call that writes the file in the shed leaves no file in menu_00.
  EXPECT_FALSE(Saved("Ada.cl"));

  Scenes::Load("shed");
  player.WaitForScene("shed");
  player.Step();
  // The 2 counted in the menu must not carry over: Ada still has no file, so the shed starts from
  // 0.
  EXPECT_EQ(Wands(), 0);
  Count(2);
  // After the restart the 2 can come only from the file that the save in the shed wrote.
  player.Restart("shed");
  player.Step();
  EXPECT_EQ(Wands(), 2);
}

TEST(CollectiblesProgress, AFileThatCannotBeReadCountsNothing) {
  const auto damaged = [] {
    // As the profile played before leaves the list.
    SaveSystem::savedCollectibles = {{records::CollectiblesInfo{.name = "Wands", .count = 5}}};
    std::ofstream(SaveSystem::ProfileFile("Ada.cl").Native()) << "not a record";
  };
  Player player = Player::In(
      "shed", {.edition = "desktop", .files = {{"scenes/shed.yaml", kCounters}}, .bare = true, .prepare = [&] {
                 // The profile comes first: ProfileFile depends on it, and an output stream
                 // creates no folders, so the folder must be there before the damaged file is
                 // written.
                 ChooseProfile(kProfile);
                 damaged();
               }});
  // A 5 here would mean that the failed read left the earlier list in use.
  EXPECT_EQ(Wands(), 0);
}

TEST(CollectiblesProgress, WithoutTheCountersTheFileIsLeftAlone) {
  // A keepsake object with the progress component and a Wands child, but without the managers and
  // without a Text on the child.
  const std::string alone = R"(objects:
  - {name: Keepsakes, CollectiblesProgress: {}, children: [{name: Wands}]}
)";
  Player player = Player::In("shed", {.edition = "desktop",
                                      .files = {{"scenes/shed.yaml", kCounters}, {"scenes/yard.yaml", alone}},
                                      .bare = true,
                                      .prepare = [] { ChooseProfile(kProfile); }});
  Count(2);
  player.Restart("yard");
  // Saving from the yard must not replace the 2 on the disk with a 0 or an empty list, which the
  // shed would then read.
  CollectiblesTracker::Current()->SaveSceneProgress();
  player.Restart("shed");
  EXPECT_EQ(Wands(), 2);
}

}  // namespace
}  // namespace game
