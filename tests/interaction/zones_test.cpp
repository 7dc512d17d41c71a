#include "core/camera/camera_controller.h"
#include "core/edition/zone_trigger_file.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/zones/zone_trigger_control.h"
#include "room.h"

namespace game {
namespace {

using namespace support;

/// The zones "Near" and "Far", each with a panel, and "Third" with those settings. Events count on the signs.
Player WithZones(const std::string& third = "") {
  return InRoom(R"(
  - {name: zz_oclusion, SpriteRenderer: {sprite: shapes/square, color: "#00000000"}}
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
  zone->Close();
  player.Wait(0.5f);
  EXPECT_EQ(panel->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(panel->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(zone->zoomZoneOcclusion->Alpha(), 0.6f);
  EXPECT_TRUE(IsShown("First") && !CameraController::cameraPermission->canZoom && !player.CanTap("Near"));

  FindObject("First")->SetActive(false);
  zone->Close();
  player.Wait(0.6f);
  EXPECT_EQ(panel->Position(), Vec3(-2, 0, 0));
  EXPECT_TRUE(!panel->IsActive() && zone->zoomZoneOcclusion->Alpha() == 0 &&
              CameraController::cameraPermission->canZoom);

  zone->OpenInstant();
  zone->ActionFinished();
  player.Wait(1.2f);
  EXPECT_TRUE(panel->IsActive() && !IsShown("First"));
  zone->ActionFinished();
  player.Wait(1.2f);
  EXPECT_TRUE(!panel->IsActive() && IsShown("Done") && !player.CanTap("Near"));
}

TEST(Zones, OfTwoQuickTapsOnlyTheFirstActs) {
  Player player = WithZones();
  player.Tap("Near");
  player.Tap("Far");
  player.Wait(1);
  EXPECT_TRUE(IsShown("NearPanel") && !IsShown("FarPanel"));
}

TEST(Zones, OneThatOpensNothingDoesNotHoldUpTheNext) {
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
  ZoneTriggerFile::savedZoneTriggers = {"Thirdtest*lanterns", "Thirdelsewhere*drawing"};
  GameManagerMobile::Instance()->LoadScene("test", false, false);
  Arrive(player, "test");
  TapSoon(player, "Third");
  Arrive(player, "lanterns");
}

TEST(Zones, HoverLabelsNameTheDestination) {
  EXPECT_EQ(ZoneTriggerControl::HoverLabel("04_02_oldHarbourSquare_Night"), "Old Harbour Square");
  EXPECT_EQ(ZoneTriggerControl::HoverLabel("cellar"), "Cellar");
  EXPECT_EQ(ZoneTriggerControl::HoverLabel(""), "");
}

}  // namespace
}  // namespace game
