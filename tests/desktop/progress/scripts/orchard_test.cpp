/*
 * Plays the orchard and its two close-ups, the fence and the basket, in the desktop edition as the
 * profile "Ada". Close-ups are opened by tapping a zone and left by a button, a tap beside them or
 * the last pick; then the tests check that the orchard is active again, that the close-up is
 * unloaded and that the unload was heard exactly once. The first test goes through a restart as
 * well, to see what the profile remembers.
 */
#include "desktop/doubles.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "engine/animation/clip_player.h"
#include "engine/media/video_player.h"
#include "interaction/room.h"

namespace game {
namespace {

using namespace support;

constexpr const char* kOrchard = "01_04_orchard";

// The folder is made along with the choice, so that progress has somewhere to be saved from the
// first frame.
void ChooseAda() {
  MenuOptions::lastPlayedProfile = "Ada";
  SaveSystem::CreateDirectory("Ada");
}

Player InOrchard() {
  return OnDesktopIn(kOrchard, {.prepare = [] {
                       LastingTracker();
                       ChooseAda();
                     }});
}

// Waits for the zone before tapping it, and lets one frame pass in the new scene before the caller
// looks for things in it.
void Open(Player& player, const std::string& zone, const std::string& scene) {
  player.WaitFor(zone);
  player.Tap(zone);
  player.WaitForScene(scene);
  player.Step();
}

TEST(Orchard, TheDragonWakesTwoFramesAfterTheFirstArrivalOnly) {
  Player player = OnDesktopIn(kOrchard, {.prepare = ChooseAda});
  const auto dragon = Find<ClipPlayer>("Dragon");
  // Checked before any step of the test's own: the dragon is still off and the snoring is shown.
  EXPECT_FALSE(dragon->Enabled() || IsShown("Box"));
  EXPECT_TRUE(IsShown("Snore"));
  player.Step();
  EXPECT_TRUE(dragon->Enabled() && dragon->IsPlaying());
  EXPECT_TRUE(IsShown("Box"));
  EXPECT_FALSE(IsShown("Snore"));
  // Reads the saved file back into savedObjects, so the checks below are about what is on disk.
  SaveSystem::LoadObjectProgress(kOrchard);
  ASSERT_EQ(SaveSystem::savedObjects->size(), 1u);
  EXPECT_EQ(SaveSystem::savedObjects->front().item.objectName, "Snore");
  EXPECT_FALSE(SaveSystem::savedObjects->front().item.active) << "the tracker holds it as gone";
  player.Wait(1);
  player.Screenshot("orchard");

  player.Restart(kOrchard);
  player.Step(3);
  // Inactive objects are included in the search, so finding nothing means that the object is gone
  // and not just hidden.
  EXPECT_FALSE(engine::FindObject("Snore", engine::Inactive::Include));
  EXPECT_FALSE(Find<ClipPlayer>("Dragon")->Enabled()) << "the dragon wakes once per profile";
}

TEST(Orchard, TheFenceIsReadyToPeekThroughAndLeavingLetsTheOrchardKnow) {
  Player player = InOrchard();
  Open(player, "Knothole", "01_04_orchard_ZZ_fence");
  const auto film = Find<VideoPlayer>("Peephole");
  // The film is made ready when the close-up opens, so that the tap can start it at once.
  EXPECT_TRUE(film->IsPrepared() && !film->IsPlaying());
  player.Tap("Peek");
  EXPECT_TRUE(film->IsPlaying());
  player.Wait(1);
  player.Screenshot("orchard_fence");
  player.Tap("Leave");
  player.WaitForScene(kOrchard);
  player.Step();
  EXPECT_FALSE(Scenes::Find("01_04_orchard_ZZ_fence"));
  EXPECT_EQ(TimesLogged("heard an unload"), 1);
}

TEST(Orchard, TheFruitCloseUpClosesOnceTheLastIsPicked) {
  Player player = InOrchard();
  Open(player, "Grass", "01_04_orchard_ZZ_basket");
  player.Screenshot("orchard_basket");
  Take(player, "Item_Apple");
  // One fruit is left, so the close-up has to stay open.
  EXPECT_EQ(Scenes::ActiveName(), "01_04_orchard_ZZ_basket");
  Take(player, "Item_Pear");
  player.WaitForScene(kOrchard);
  // A further second gives a second unload message time to appear before they are counted.
  player.Wait(1);
  EXPECT_FALSE(Scenes::Find("01_04_orchard_ZZ_basket"));
  EXPECT_EQ(TimesLogged("heard an unload"), 1) << "the scene beneath hears of it once";
  EXPECT_THAT(Inventory(), testing::ElementsAre("apple", "pear"));
}

TEST(Orchard, TheFruitCloseUpClosesFromItsButtonOrBesideItWithTheFruitLeftInIt) {
  for (const auto& [name, way] : {std::pair{"button", Target("Shut")}, {"beside", Target::AtPixel({60, 360})}}) {
    SCOPED_TRACE(name);
    // The count of unloads must start from zero in each round, or the second way out would find
    // two.
    ClearLog();
    Player player = InOrchard();
    Open(player, "Grass", "01_04_orchard_ZZ_basket");
    Take(player, "Item_Apple");
    player.Tap(way);
    player.WaitForScene(kOrchard);
    player.Wait(1);
    EXPECT_FALSE(Scenes::Find("01_04_orchard_ZZ_basket"));
    EXPECT_EQ(TimesLogged("heard an unload"), 1);
    // The picked apple is kept, and the pear that was left behind is not handed over.
    EXPECT_THAT(Inventory(), testing::ElementsAre("apple"));
  }
}

}  // namespace
}  // namespace game
