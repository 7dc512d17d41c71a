/*
 * Opens and closes the panels of zones, follows zones to other scenes, and runs the panel
 * animation by itself. WithZones builds a room in which two zones zoom into panels and a third
 * takes its settings from the test, while signs that come on show which events have run. The wait
 * on an opening, the set of open zones and the camera permission are static and shared, so one
 * zone's opening bears on the others. Most checks are therefore about timing: what a second tap,
 * close or opening does while the first is still under way.
 */
#include "core/camera/camera_controller.h"
#include "core/edition/zone_trigger_file.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/zones/tq_panel_animations.h"
#include "interaction/zones/zone_trigger_control.h"
#include "room.h"

namespace game {
namespace {

using namespace support;

/// The zones "Near" and "Far", each with a panel, and "Third" with those settings. Events count on the signs.
Player WithZones(const std::string& third = "") {
  // Near stands at x = -2, Far at 0 and Third at 2. First and Done serve both panel zones, so a
  // test has to switch a sign off before it can see whether an event runs again. The argument goes
  // between the braces of Third's settings and may be empty.
  return InRoom(R"(
  - {name: zz_oclusion, SpriteRenderer: {sprite: shapes/square, color: "#00000000"}}
  - {name: Shade, SpriteRenderer: {sprite: shapes/square, color: "#00000000"}}
  - {each: [First, Done], name: $it, active: false}
  - {name: $(it)Panel, each: [Near, Far], active: false, position: [1, 2], scale: 2}
  - use: kit/zone
    name: $it
    each: [Near, Far]
    position: [-2, 0]
    step: [2, 0]
    ZoneTriggerControl:
      zoneType: zoomZone
      zoomZoneType: Panel
      zoomZona: $(it)Panel
      actionsCount: 2
      FirstOpeningEvents: [{on: First, call: SetActive, with: true}]
      ZoomZoneFinishedEvents: [{on: Done, call: SetActive, with: true}]
  - {use: kit/zone, name: Third, position: [2, 0], ZoneTriggerControl: {)" +
                third + "}}");
}

TEST(Zones, APanelGrowsOutOfItsZoneAndClosesForGoodAfterItsActions) {
  Player player = WithZones();
  const auto zone = Find<ZoneTriggerControl>("Near");
  const Ref<Object> panel = zone->zoomZona;
  TapSoon(player, "Near");
  EXPECT_LT(panel->LocalScale().x, 2);
  // A close during the opening has no effect: half a second later the panel stands at its full
  // size and place.
  zone->Close();
  player.Wait(0.5f);
  EXPECT_EQ(panel->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(panel->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(zone->zoomZoneOcclusion->Alpha(), 0.6f);
  EXPECT_TRUE(IsShown("First") && !CameraController::cameraPermission->canZoom && !player.CanTap("Near"));

  // The sign is cleared so that the second opening can show that the first-opening events do not
  // run again.
  FindObject("First")->SetActive(false);
  zone->Close();
  player.Wait(0.6f);
  // The closed panel rests on its zone, where it will grow from the next time.
  EXPECT_EQ(panel->Position(), Vec3(-2, 0, 0));
  EXPECT_TRUE(!panel->IsActive() && zone->zoomZoneOcclusion->Alpha() == 0 &&
              CameraController::cameraPermission->canZoom);

  zone->OpenInstant();
  // actionsCount starts at 2. The first finished action leaves 1 and the panel stays open; the
  // second brings 0, which closes it, runs the finished events and makes the zone untappable.
  zone->ActionFinished();
  player.Wait(1.2f);
  EXPECT_TRUE(panel->IsActive() && !IsShown("First"));
  zone->ActionFinished();
  player.Wait(1.2f);
  EXPECT_TRUE(!panel->IsActive() && IsShown("Done") && !player.CanTap("Near"));

  // The count goes on below nothing, and never comes back to nothing.
  FindObject("Done")->SetActive(false);
  zone->ActionFinished();
  player.Wait(1.2f);
  // The count is unsigned, so one below 0 wraps round to 2^32 - 1. The finished events hang on
  // reaching 0 and do not run again.
  EXPECT_EQ(zone->actionsCount, 4294967295u);
  EXPECT_FALSE(IsShown("Done"));
}

TEST(Zones, APanelFliesByItsZonesPresentWiringAndAnInstantOpeningEndsTheWaitOnAnyOpening) {
  Player player = WithZones();
  const auto zone = Find<ZoneTriggerControl>("Near");
  const auto darkness = Find<SpriteRenderer>("zz_oclusion");
  const auto shade = Find<SpriteRenderer>("Shade");
  // Both the bending point and the darkness are changed after the scene has loaded, so the flight
  // has to read them when it starts.
  zone->P = {10, 10, 0};
  zone->zoomZoneOcclusion = shade;
  TapSoon(player, "Near");
  // Bent up towards the new point, on the way from (-2, 0) to (1, 2).
  EXPECT_GT(zone->zoomZona->Position().y, 2);
  EXPECT_TRUE(shade->Alpha() > 0 && darkness->Alpha() == 0);
  ASSERT_TRUE(*ZoneTriggerControl::openningCoroutine);
  // The wait is shared by all zones, so Far's instant opening clears the one that Near began.
  // Near's panel still completes its flight, as the end of the test shows.
  Find<ZoneTriggerControl>("Far")->OpenInstant();
  EXPECT_TRUE(IsShown("FarPanel") && IsShown("NearPanel"));
  EXPECT_FALSE(*ZoneTriggerControl::openningCoroutine);

  player.Wait(0.5f);
  EXPECT_EQ(zone->zoomZona->Position(), Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(shade->Alpha(), 0.6f);
}

TEST(Zones, OfTwoQuickTapsOnlyTheFirstActs) {
  Player player = WithZones();
  player.Tap("Near");
  // No time passes between the taps, so Near's opening is still under way when Far is tapped.
  player.Tap("Far");
  player.Wait(1);
  EXPECT_TRUE(IsShown("NearPanel") && !IsShown("FarPanel"));
}

TEST(Zones, OneThatOpensNothingDoesNotHoldUpTheNext) {
  // A step back that runs its event, a scene loaded beside the present one, and a name that is no
  // scene: none of them may leave an entry among the open zones, where it could block the next
  // tap.
  const std::map<std::string, std::function<bool()>> cases{
      {"direction: backward, onClickEvent: {on: Done, call: SetActive, with: true}",
       [] { return IsShown("Done") && !Target("Third").Reach(); }},
      {"zoneType: direction, additiveLoad: true, ID: '*lanterns'",
       [] { return Scenes::Find("lanterns") && Scenes::Find("test"); }},
      {"zoneType: direction, ID: '*../nowhere'", [] { return Logged("which is no scene"); }}};
  for (const auto& [settings, happened] : cases) {
    SCOPED_TRACE(settings);
    Player player = WithZones(settings);
    player.Tap("Third");
    player.Wait(1);
    EXPECT_TRUE(happened());
    EXPECT_TRUE(ZoneTriggerControl::openedZZs->empty());
  }
}

TEST(Zones, TheInstallationsListOverrulesTheScene) {
  Player player = WithZones("zoneType: direction, ID: 'Thirdtest*widgets'");
  // An entry applies when the part before the asterisk matches: zone name plus scene name, here
  // "Third" and "test". The second entry names another scene and must be passed over. The list is
  // set before the reload because the zone is meant to pick it up with the fresh scene.
  ZoneTriggerFile::savedZoneTriggers = {"Thirdtest*lanterns", "Thirdelsewhere*drawing"};
  GameManagerMobile::Instance()->LoadScene("test", false, false);
  Arrive(player, "test");
  TapSoon(player, "Third");
  Arrive(player, "lanterns");
}

TEST(CompositePanels, ASecondCloseRunsBesideTheFirstAndAnOutsideSwitchLeavesThemOpen) {
  Player player = InRoom(R"(
  - {name: zz_oclusion, SpriteRenderer: {sprite: shapes/square, color: "#00000000"}}
  - {name: Panel, active: false, position: [0, 2], TqPanelAnimations: {}})");
  const Ref<Object> panel = FindObject("Panel", Inactive::Include);
  const auto darkness = Find<SpriteRenderer>("zz_oclusion");
  const auto animation = panel->GetOrAdd<TqPanelAnimations>();
  // An ASSERT in a lambda leaves just the lambda, so after a failure here the test itself would go
  // on.
  const auto open = [&] {
    animation->Open({-4, 0, 0}, 0.5f, darkness);
    player.Wait(0.6f);
    ASSERT_TRUE(animation->active);
    EXPECT_EQ(panel->Position(), Vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(darkness->Alpha(), 0.6f);
  };
  open();

  animation->Close({-4, 0, 0}, 0.5f, darkness);
  // The first close is 0.2 seconds under way, on its way to the left, when the second starts
  // towards the right.
  player.Wait(0.2f);
  animation->Close({4, 0, 0}, 0.5f, darkness);
  player.Wait(0.1f);
  // The later close moves the panel last in each frame, towards its own end.
  EXPECT_GT(panel->Position().x, 0);
  // The first to end puts the panel away, and the other with it.
  player.Wait(0.4f);
  EXPECT_FALSE(panel->IsActive() || animation->active);

  open();
  // Switching the object off from outside does not reset `active`. The animation still takes the
  // panel for open, and so the next Open does nothing.
  panel->SetActive(false);
  EXPECT_TRUE(animation->active);
  animation->Open({-4, 0, 0}, 0.5f, darkness);
  EXPECT_FALSE(panel->IsActive());
}

TEST(CompositePanels, TheDarknessLiftsAFrameBehindTheShrinkingPanel) {
  Player player = InRoom(R"(
  - {name: zz_oclusion, SpriteRenderer: {sprite: shapes/square, color: "#00000000"}}
  - {name: Panel, active: false, position: [0, 2], scale: 2, TqPanelAnimations: {}})");
  const Ref<Object> panel = FindObject("Panel", Inactive::Include);
  const auto darkness = Find<SpriteRenderer>("zz_oclusion");
  const auto animation = panel->GetOrAdd<TqPanelAnimations>();
  animation->Open({-4, 0, 0}, 0.5f, darkness);
  player.Wait(0.6f);
  // How far open the panel stands, by its size: from 1/100 to all of it.
  const auto openness = [&] { return (panel->LocalScale().x / 2 - 0.01f) / 0.99f; };

  animation->Close({-4, 0, 0}, 0.5f, darkness);
  // Close shrinks the panel at once, while the darkness still has its full 0.6.
  EXPECT_LT(openness(), 1);
  EXPECT_FLOAT_EQ(darkness->Alpha(), 0.6f);
  while (panel->IsActive()) {
    // The size is noted before the step because the darkness after it matches the panel of the
    // frame before: 0.3 where the panel had been half open.
    const float before = openness();
    player.Step();
    EXPECT_NEAR(darkness->Alpha(), 0.6f * before, 1e-4f);
  }
  EXPECT_EQ(darkness->Alpha(), 0);
}

TEST(Zones, HoverLabelsNameTheDestination) {
  // The leading numbers and the part after the last underscore are dropped, and the rest is split
  // at its capitals. A name without underscores is kept whole and gets a capital.
  EXPECT_EQ(ZoneTriggerControl::HoverLabel("04_02_oldHarbourSquare_Night"), "Old Harbour Square");
  EXPECT_EQ(ZoneTriggerControl::HoverLabel("cellar"), "Cellar");
  EXPECT_EQ(ZoneTriggerControl::HoverLabel(""), "");
}

}  // namespace
}  // namespace game
