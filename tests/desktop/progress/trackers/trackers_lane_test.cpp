// A walk down the lane, with the game closed and opened again after every step.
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

int Wands() { return CollectiblesManager::Instance()->GetCollectiblesCount("Wands"); }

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

}  // namespace
}  // namespace game
