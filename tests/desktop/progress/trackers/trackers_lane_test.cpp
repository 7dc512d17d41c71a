// A walk down the lane, with the game closed and opened again after every step.
#include <fstream>

#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/room.h"
#include "trackers_desk.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Closes the game and opens it straight into `scene`, as it stands on the disk.
void Again(Player& player, const std::string& scene) {
  player.Restart(scene);
  player.WaitUntil([] { return !IsShown("Fade"); });
}

void OpenMailbox(Player& player) {
  player.WaitFor("Mailbox");
  player.Tap("Mailbox");
  player.WaitForScene("lane_porch_ZZ_mailbox");
  player.Step();
}

/// The files under a folder, by their paths within it.
using Disk = std::map<std::filesystem::path, std::string>;

Disk Read(const std::filesystem::path& folder) {
  Disk disk;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    disk[entry.path().lexically_relative(folder)] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return disk;
}

void Write(const std::filesystem::path& folder, const Disk& disk) {
  for (const auto& [path, bytes] : disk) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << bytes;
  }
}

TEST(Lane, TwoPlacesAndACloseUpAreFoundAsTheyWereLeftAfterEveryRestart) {
  Player player = Player::In("lane_porch", {.edition = "desktop", .bare = true});
  // As the title menu does when a profile is chosen.
  ChooseProfile(kProfile);
  MenuOptions::Instance()->SaveMenuOptions();
  Again(player, "lane_porch");
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, kProfile);
  player.Screenshot("lane_porch_start");

  Take(player, "MailboxKey");
  Again(player, "lane_porch");
  EXPECT_FALSE(Exists("MailboxKey"));
  EXPECT_THAT(Inventory(), ElementsAre("mailbox_key"));

  player.Tap("Lantern");
  Again(player, "lane_porch");
  EXPECT_TRUE(IsShown("Glow"));
  EXPECT_FALSE(IsShown("ToMeadow"));

  OpenMailbox(player);
  player.Screenshot("lane_mailbox_locked");
  Use(player, "mailbox_key", "Lid");
  EXPECT_TRUE(IsShown("Letter"));
  player.Screenshot("lane_mailbox");
  Again(player, "lane_porch");
  EXPECT_THAT(Inventory(), IsEmpty());
  OpenMailbox(player);
  EXPECT_FALSE(Exists("Lid"));
  EXPECT_TRUE(IsShown("Letter"));

  // The letter leaves orders for the porch and the meadow; the porch's is carried out as the close-up goes.
  Take(player, "Letter");
  player.Tap("CloseUp/Back");
  player.WaitUntil([] { return !Scenes::Find("lane_porch_ZZ_mailbox"); });
  player.Step();
  EXPECT_TRUE(IsShown("ToMeadow"));
  Again(player, "lane_porch");
  EXPECT_TRUE(IsShown("ToMeadow") && IsShown("Glow"));
  EXPECT_THAT(Inventory(), ElementsAre("sealed_letter"));
  player.Screenshot("lane_porch");

  player.Tap("ToMeadow");
  player.WaitForScene("lane_meadow");
  player.WaitUntil([] { return !IsShown("Fade"); });
  EXPECT_FALSE(Exists("Brambles"));
  EXPECT_THAT(Inventory(), ElementsAre("sealed_letter"));
  Again(player, "lane_meadow");
  EXPECT_FALSE(Exists("Brambles"));
  EXPECT_EQ(Wands(), 0);

  player.WaitFor("Wand");
  player.Tap("Wand");
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("Keepsakes/Wands"));
  EXPECT_EQ(Wands(), 1);
  player.Screenshot("lane_meadow");
  Again(player, "lane_meadow");
  EXPECT_FALSE(Exists("Wand"));
  EXPECT_EQ(Wands(), 1);
  EXPECT_THAT(Inventory(), ElementsAre("sealed_letter"));
}

/// On a new profile: the key from the porch, turned in the mailbox's lid.
void TurnTheKey(Player& player) {
  ChooseProfile(kProfile);
  MenuOptions::Instance()->SaveMenuOptions();
  Again(player, "lane_porch");
  Take(player, "MailboxKey");
  OpenMailbox(player);
  player.Tap(SlotOf("mailbox_key"));
  player.Tap("Lid");
}

// The key leaves the bar at once, but the lid is kept as gone only when it has dropped away. Whatever the disk holds at
// any frame in between is what a crash then leaves: the key must be in the bag, or the lid open.
TEST(Lane, AGameStoppedWhileTheKeyTurnsKeepsTheKeyOrTheOpenLid) {
  std::vector<Disk> moments;
  {
    Player player = Player::In("lane_porch", {.edition = "desktop", .bare = true});
    TurnTheKey(player);
    for (float waited = 0; waited < 1; waited += 1.f / 60) {
      Disk disk = Read(player.data.path);
      if (moments.empty() || moments.back() != disk) moments.push_back(std::move(disk));
      player.Wait(1.f / 60);
    }
    ASSERT_FALSE(Exists("Lid"));
  }
  ASSERT_GE(moments.size(), 2u) << "the use is written";

  for (size_t moment = 0; moment < moments.size(); ++moment) {
    SCOPED_TRACE(fmt::format("the disk as it was at change {} of the use", moment));
    const TemporaryFolder stopped;
    Write(stopped.path, moments[moment]);
    Player player = Player::In("lane_porch", {.edition = "desktop", .bare = true, .dataFolder = stopped.path});
    player.WaitUntil([] { return !IsShown("Fade"); });
    const std::vector<std::string> bag = Inventory();
    OpenMailbox(player);
    const bool keyKept = Contains(bag, std::string("mailbox_key")), lidOpen = !Exists("Lid");
    EXPECT_TRUE(keyKept || lidOpen);
    if (moment + 1 == moments.size()) EXPECT_TRUE(!keyKept && lidOpen) << "in the end the key is spent";
  }
}

// Leaving the close-up before the lid has dropped away keeps nothing of the use: the lid is locked when the close-up
// opens again, and the key is back in the bar at once.
TEST(Lane, ACloseUpLeftWhileTheKeyTurnsGivesTheKeyBack) {
  Player player = Player::In("lane_porch", {.edition = "desktop", .bare = true});
  TurnTheKey(player);
  player.Wait(0.1f);
  player.Tap("CloseUp/Back");
  player.WaitUntil([] { return !Scenes::Find("lane_porch_ZZ_mailbox"); });
  player.Wait(1);
  EXPECT_THAT(Inventory(), ElementsAre("mailbox_key"));
  OpenMailbox(player);
  EXPECT_TRUE(Exists("Lid"));
  Use(player, "mailbox_key", "Lid");
  EXPECT_FALSE(Exists("Lid"));
  EXPECT_THAT(Inventory(), IsEmpty());

  Again(player, "lane_porch");
  EXPECT_THAT(Inventory(), IsEmpty());
  OpenMailbox(player);
  EXPECT_FALSE(Exists("Lid"));
}

}  // namespace
}  // namespace game
