/*
 * Checks two pieces shared by the desktop and mobile editions. Calls made through the edition
 * functions reach the desktop manager while one lives and the mobile one after that. Zone records,
 * written as zone*destination, replace earlier ones of the same zone and survive a restart.
 */
#include "core/edition/either_edition.h"
#include "core/edition/zone_trigger_file.h"
#include "core/launch/game_manager_mobile.h"
#include "support/desktop_game_double.h"
#include "support/player.h"
#include "support/stage.h"

namespace game {
namespace {

// Notes the requests it gets instead of loading, and takes the desktop role as soon as it is
// added.
class DesktopDouble : public Component, public support::QuietDesktopGame {
 public:
  std::string asked;

 private:
  void OnCreate() override { TakeRole(); }
  void LoadScene(const std::string& sceneName, const std::string&) override { asked += "load " + sceneName; }
};

TEST(EitherEdition, TheDesktopManagerGoesFirstWhileItLives) {
  support::Player player = support::Player::InYaml("  - {name: Desktop}");
  const auto desktop = FindObject("Desktop")->Add<DesktopDouble>();
  edition::LoadScene("test");
  EXPECT_EQ(desktop->asked, "load test");
  EXPECT_FALSE(GameManagerMobile::IsLoadingScene());
  EXPECT_EQ(edition::ActiveHoInfo(), &*DesktopGame::activeHoInfo);

  // Destroyed at once, not at the end of the frame, because the next call must already find it
  // gone.
  DestroyNow(desktop);
  edition::LoadScene("test");
  EXPECT_TRUE(GameManagerMobile::IsLoadingScene());
  EXPECT_EQ(edition::ActiveHoInfo(), &*GameManagerMobile::activeHoInfo);
}

TEST(ZoneDestinations, AZoneKeepsItsLatestDestinationAcrossRuns) {
  support::Stage stage;
  // DoorHall is the beginning of DoorHallway, so zones must match on the whole text before the
  // star. Garden takes Cellar's place at the front.
  for (const char* record : {"DoorHall*Cellar", "DoorHallway*Attic", "DoorHall*Garden"}) {
    ZoneTriggerFile::SaveZoneTriggers(record);
  }
  stage.Restart();
  ZoneTriggerFile::LoadZoneTrigger();
  EXPECT_THAT(*ZoneTriggerFile::savedZoneTriggers, testing::ElementsAre("DoorHall*Garden", "DoorHallway*Attic"));

  // Every record of the zone gives way, and a record without a destination is all key.
  ZoneTriggerFile::savedZoneTriggers = {"DoorHall*Cellar", "Gate", "DoorHall*Attic"};
  // Records are replaced where they stand and not merged: the first and third both become Garden.
  ZoneTriggerFile::SaveZoneTriggers("DoorHall*Garden");
  ZoneTriggerFile::SaveZoneTriggers("Gate*Yard");
  EXPECT_THAT(*ZoneTriggerFile::savedZoneTriggers,
              testing::ElementsAre("DoorHall*Garden", "Gate*Yard", "DoorHall*Garden"));
}

}  // namespace
}  // namespace game
