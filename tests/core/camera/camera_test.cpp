/*
 * Drives the camera controller with simulated fingers, wheel turns and scene loads, then compares
 * the eye, the size of the view and the ground under given pixels. The map tests look down from a
 * height of 20 and start at size 4.5, where 720 pixels span 9 units, so 80 pixels across are one
 * unit. The puzzle tests look straight at a board from z = -20. Camera motion takes time, so most
 * checks come after a wait.
 */
#include "engine/render/camera.h"
#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Player;
using support::Target;
using Finger = events::FingerChanged;

// The centre of a 1280 by 720 window, which the pixel positions in most tests assume.
const Target kMiddle = Target::AtPixel({640, 360});

Ref<CameraController> Controller() { return CameraController::Instance(); }
Vec3 Eye() { return Controller()->Owner().Position(); }
float Size() { return Controller()->orthoCamera->size; }

// Follows the pixel's ray down to the plane y = 0. From a height of 20 with a direction of -0.5 in
// y, that is 20 / 0.5 = 40 along the ray. A level ray has no such point.
Vec3 GroundAt(Vec2 pixel) {
  const Ray ray = Controller()->orthoCamera->ScreenPointToRay(pixel);
  return ray.PointAt(-ray.origin.y / ray.direction.y);
}

class MapCamera : public testing::Test {
 protected:
  // The finger rests before it lifts, so that the drag does not end as a flick and the view stays
  // where the finger left it. The last wait lets the camera settle.
  void DragAndRest(Vec2 by) {
    player.Press(kMiddle);
    player.MoveTo(Target::AtPixel(kMiddle.Middle() + by));
    player.Wait(0.4f);
    player.Release();
    player.Wait(0.5f);
  }

  Player player = Player::InYaml("- use: map/camera\n- {name: Hen, position: [3, 7, 2]}");
};

TEST_F(MapCamera, TheGroundStaysUnderAFingerThatRestsAndGlidesOnAfterAFlick) {
  const Vec3 held = GroundAt({640, 360});
  DragAndRest({-200, 100});
  EXPECT_TRUE(Near(GroundAt({440, 460}), held, 0.01f));
  EXPECT_EQ(Eye().y, 20);

  // The flick ends 400 pixels to the right. Without a glide the ground from the middle would lie
  // under that pixel; the view goes on for about 0.6 units, so a point further left lies there.
  const Vec3 flicked = GroundAt({640, 360});
  player.Drag(kMiddle, Target::AtPixel({1040, 360}), 2);
  player.Wait(1);
  EXPECT_NEAR(GroundAt({1040, 360}).x, flicked.x - 0.6f, 0.2f);
}

TEST_F(MapCamera, TheViewReachesTheEdgesOfTheGroundAtEverySizeAndNoFurther) {
  for (const float factor : {0.2f, 6.f}) {
    // A factor of 0.2 widens the view up to its limit of 5, and one of 6 narrows it down to 2.5.
    // Three pinches make sure that the limit is met.
    for (int i = 0; i < 3; ++i) player.Pinch(kMiddle, factor);
    player.Wait(1);
    EXPECT_EQ(Size(), factor < 1 ? 5 : 2.5f);
    // At size 2.5 a unit is 144 pixels, so 8 drags of 600 would carry the view about 33 units. The
    // edge at 16 is therefore reached, and only the bounds can hold the view there. The way back
    // crosses the whole ground and gets 12.
    for (int i = 0; i < 8; ++i) DragAndRest({-600, -340});
    EXPECT_TRUE(Near(GroundAt({1280, 720}), {16, 0, 12}, 0.02f));
    for (int i = 0; i < 12; ++i) DragAndRest({600, 340});
    EXPECT_TRUE(Near(GroundAt({0, 0}), {-16, 0, -12}, 0.02f));
  }
}

TEST_F(MapCamera, HandsAreIgnoredInAMenuWhilePausedAndWithoutPermission) {
  // Taking the permission away comes last, because the loop undoes the other three after their
  // turn but does not give this one back.
  const std::function<void()> obstacles[] = {
      [] { GameManagerMobile::PushMenu(GameManagerMobile::Menu::tasks); },
      [] { GameManagerMobile::gameState = GameManagerMobile::GameState::Paused; },
      [] { GameManagerMobile::Instance()->isLoading = true; },
      [] { CameraController::cameraPermission = {false, false}; },
  };
  const Vec3 eye = Eye();
  for (const auto& raise : obstacles) {
    raise();
    DragAndRest({200, 0});
    player.Pinch(kMiddle, 2);
    player.Step();
    EXPECT_EQ(Eye(), eye);
    EXPECT_EQ(Size(), 4.5f);
    GameManagerMobile::ClearMenus();
    GameManagerMobile::gameState = GameManagerMobile::GameState::Playing;
    GameManagerMobile::Instance()->isLoading = false;
  }
}

TEST_F(MapCamera, TwoFingersSideBySidePanPastTheSlackAndOneGoesOnWithoutALeap) {
  const auto fingers = [&](Finger::Change change, float x) {
    // Both fingers keep their distance of 200 pixels, so the gesture holds no pinch and the size
    // must stay as it is.
    player.host.Post(Finger{change, 0, {x, 360}});
    player.host.Post(Finger{change, 1, {x + 200, 360}});
    player.Wait(0.6f);
  };
  fingers(Finger::Change::down, 500);
  EXPECT_TRUE(Find<Collider>("Tap block")->Enabled());
  // These 40 pixels are within the slack and move nothing. Once the slack is passed, the whole way
  // from 500 to 340 counts: 160 / 80 = 2 units.
  fingers(Finger::Change::moved, 460);
  EXPECT_EQ(Eye().x, 0);
  fingers(Finger::Change::moved, 340);
  EXPECT_NEAR(Eye().x, 2, 0.01f);
  EXPECT_EQ(Size(), 4.5f);

  // The middle of the two fingers was at 440 and the one that stays is at 340. Going on from the
  // old middle would make the view leap by 100 pixels, or 1.25 units; only the finger's own 8
  // pixels may count, which are 0.1.
  player.host.Post(Finger{Finger::Change::up, 1, {540, 360}});
  player.Step(2);
  player.host.Post(Finger{Finger::Change::moved, 0, {332, 360}});
  player.Wait(0.6f);
  EXPECT_NEAR(Eye().x, 2.1f, 0.01f);
  EXPECT_FALSE(Find<Collider>("Tap block")->Enabled());
}

TEST_F(MapCamera, FollowsATargetUntilThePlayerDrags) {
  Controller()->targetToFollow = FindObject("Hen");
  Controller()->followTarget = true;
  player.Step();
  // The hen stands at a height of 7, yet the view centres on the ground point with her x and z.
  EXPECT_TRUE(Near(GroundAt({640, 360}), {3, 0, 2}, 0.01f));
  // One unit to the left of the hen's x of 3. Were the camera still following, it would have
  // returned to 3 during the waits.
  DragAndRest({80, 0});
  EXPECT_NEAR(Eye().x, 2, 0.01f);
}

TEST_F(MapCamera, FocusStaysInBoundsAndCanStopShort) {
  // An x of 100 lies far outside the ground, so the right edge of the view must stop at 16. At
  // size 3 the view reaches 5.33 to each side, which puts the eye at 10.67.
  Controller()->FocusObject({100, 0, -20}, 3, 0.5f, 0.5f, 0, true);
  player.Wait(0.6f);
  EXPECT_EQ(Size(), 3);
  EXPECT_NEAR(GroundAt({1280, 360}).x, 16, 0.01f);

  // Coming from 10.67 towards 0, the eye stops about 2 units early, and the size stays 3 although
  // 9 is asked for.
  Controller()->FocusObject({0, 20, -20}, 9, 1, 1, 2, false);
  player.Wait(1.2f);
  EXPECT_EQ(Size(), 3);
  EXPECT_NEAR(Eye().x, 1.9f, 0.11f);
}

TEST_F(MapCamera, CutsceneMovesKeepTheHeightIgnoreTheBoundsAndCanBeStopped) {
  // The targets break the limits that hold for the player: x = 30 lies beyond the edge at 16, and
  // size 8 is above 5. The y values of 5 and 9 are ignored, and the eye stays at 20.
  Controller()->CutsceneMove({1, 5, -20}, {30, 9, -21}, 0.5f, false, 1);
  Controller()->CutsceneZoom(4, 8, 0.5f, false, 1);
  player.Wait(0.6f);
  EXPECT_EQ(Eye(), Vec3(30, 20, -21));
  EXPECT_EQ(Size(), 8);

  // With a duration of 0 the eye is at the start of the move, 2, right after the call, while the
  // zoom leaves the size at 8. The next moves begin from these values.
  Controller()->CutsceneMove({2, 0, -20}, {9, 0, -20}, 0, false, 1);
  Controller()->CutsceneZoom(3, 4, 0, false, 1);
  EXPECT_EQ(Eye().x, 2);
  EXPECT_EQ(Size(), 8);

  // Stopped after 0.25 s, both are about halfway: 4 lies between 2 and 6, and 6 between 8 and 4.
  // The long wait after the stop shows that neither goes on.
  Controller()->MoveCameraHorizontal(6);
  Controller()->ZoomIn(4);
  player.Wait(0.25f);
  Controller()->StopCutsceneMoves();
  player.Wait(1);
  EXPECT_NEAR(Eye().x, 4, 0.3f);
  EXPECT_NEAR(Size(), 6, 0.3f);
}

TEST_F(MapCamera, ReturnsToItsSavedPlaceUnlessThatIsUnreadable) {
  const auto revisit = [&] {
    Scenes::Load("test");
    player.Step(2);
  };
  Controller()->FocusObject({4, 20, -18}, 3, 0.1f, 0.1f, 0, false);
  player.Wait(0.2f);
  Controller()->SaveCameraPosition();
  revisit();
  EXPECT_EQ(Eye(), Vec3(4, 20, -18));
  EXPECT_EQ(Size(), 3);

  // A text with too few fields or without any numbers leaves the camera at the place that the
  // scene gives it.
  for (const char* text : {"true;1;2", "nonsense"}) {
    XmlLoader::profile->CameraPos = text;
    revisit();
    EXPECT_EQ(Eye(), Vec3(0, 20, -20)) << text;
  }

  // The last field is the size. A value of 0 or less is replaced by 4.5, while the place in the
  // same text is still used.
  for (const char* text : {"true;1;20;-19;0", "true;1;20;-19;-3"}) {
    XmlLoader::profile->CameraPos = text;
    revisit();
    EXPECT_EQ(Eye(), Vec3(1, 20, -19)) << text;
    EXPECT_EQ(Size(), 4.5f) << text;
  }
}

// Between the black bands of a 4:3 window the view is narrower than the screen, and must still move with the finger.
TEST(BandedMapCamera, TheGroundStaysUnderAFinger) {
  Player player = Player::InYaml("- use: map/camera", {.window = {960, 720}});
  const Vec3 held = GroundAt({480, 360});
  player.Press(Target::AtPixel({480, 360}));
  player.MoveTo(Target::AtPixel({280, 460}));
  player.Wait(0.4f);
  player.Release();
  player.Wait(0.5f);
  EXPECT_TRUE(Near(GroundAt({280, 460}), held, 0.01f));
}

constexpr const char* kBoard = R"(
- {use: kit/puzzle_camera, CameraController: {zoom: true}}
- {name: Peg, BoxCollider: {}}
)";

TEST(PuzzleCamera, PansOnlyWhileZoomedIn) {
  Player player = Player::InYaml(kBoard);
  const auto drag = [&] {
    player.Drag(kMiddle, Target::AtPixel({0, 0}));
    player.Wait(1);
  };
  drag();
  EXPECT_EQ(Eye(), Vec3(0, 0, -20));

  player.Hover(kMiddle);
  player.Wheel(3);
  player.Wait(1);
  ASSERT_TRUE(Controller()->IsZoomed());
  drag();
  // The drag towards the lower left pushes the view to the upper right until its corner meets that
  // of the full view, which at size 3.6 is (3.6 * 16 / 9, 3.6) = (6.4, 3.6).
  EXPECT_TRUE(Near(Controller()->orthoCamera->ViewportToWorld({1, 1, 0}), {6.4f, 3.6f, -20}, 0.01f));

  const std::string saved = XmlLoader::profile->CameraPos;
  // The profile holds the place on the map, so saving from a puzzle must leave it as it was.
  Controller()->SaveCameraPosition();
  EXPECT_EQ(XmlLoader::profile->CameraPos, saved);

  Controller()->ZoomOut(0.5f, true);
  player.Wait(0.6f);
  EXPECT_FALSE(Controller()->IsZoomed() || Controller()->motion);
  EXPECT_TRUE(Near(Eye(), {0, 0, -20}, 0.001f));
  // With its second argument left out, ZoomOut leaves `zoom` switched off.
  Controller()->ZoomOut(0.5f);
  EXPECT_FALSE(Controller()->zoom);
}

TEST(PuzzleCamera, TheBlockerSwallowsTapsAndASecondCameraLeavesTheFirstInCharge) {
  Player player = Player::InYaml(std::string(kBoard) + "- {use: kit/puzzle_camera, name: Spare}");
  EXPECT_FALSE(support::IsShown("Spare"));
  CameraController::BlockInput(true);
  EXPECT_FALSE(player.CanTap("Peg"));
  // Tapping must work again afterwards, which shows that the blocker and not the peg's own place
  // had kept the tap away.
  CameraController::BlockInput(false);
  EXPECT_TRUE(player.CanTap("Peg"));
}

TEST(PuzzleCamera, IsCroppedBelowTwoToOneAndStaysCentredAsTheWindowChanges) {
  // Windows narrower than two to one are cropped to 16:9: 2048 / (1536 - 2 * 192) and (2100 - 2 *
  // 90) / 1080 are both 1.78. At 2400 by 1080 the view fills the window. The last entry has to be
  // a cropped one, since the background camera is expected to show after the loop.
  const std::pair<Resolution, Vec2> margins[] = {
      {{2048, 1536}, {0, 192}}, {{1920, 1080}, {0, 0}}, {{2400, 1080}, {0, 0}}, {{2100, 1080}, {90, 0}}};
  Player player = Player::InYaml(kBoard, {.window = {2400, 1080}, .bare = true});
  EXPECT_FALSE(support::IsShown("backgroundCamera"));
  for (const auto& [window, margin] : margins) {
    player.host.window.size = window;
    player.Step(2);
    Controller()->SetCameraInBounds();
    EXPECT_EQ(Controller()->orthoCamera->PixelRect().min, margin) << window.width;
    EXPECT_TRUE(Near(Eye(), {0, 0, -20}, 0.001f)) << window.width;
  }
  EXPECT_TRUE(support::IsShown("backgroundCamera"));
}

TEST(PuzzleCamera, AWindowThatWidensKeepsTheBoardInTheMiddle) {
  Player player = Player::InYaml(kBoard);
  // The new window is 2.2 times as wide as high, wide enough to stay uncropped, so the full view
  // reaches 3.6 * 2.2 = 7.92 to each side.
  player.host.window.size = {1584, 720};
  player.Step(2);
  player.Hover(Target::AtPixel({792, 360}));
  player.Wheel(3);
  player.Wait(1);
  Controller()->ZoomOut(0.5f, true);
  player.Wait(0.6f);
  EXPECT_TRUE(Near(Eye(), {0, 0, -20}, 0.001f));
  EXPECT_TRUE(Near(Controller()->orthoCamera->ViewportToWorld({1, 1, 0}), {7.92f, 3.6f, -20}, 0.01f));
}

// A puzzle's camera starts at its largest size, whatever size it was given; without zoom it stays there.
TEST(PuzzleCamera, StartsAtItsLargestSize) {
  for (const bool zoom : {true, false}) {
    SCOPED_TRACE(zoom);
    Player player = Player::InYaml(fmt::format(
        "- {{use: kit/puzzle_camera, Camera: {{size: 3}}, CameraController: {{zoom: {}, zoomConstraint: [1, 4]}}}}",
        zoom));
    EXPECT_EQ(Size(), 4);
    player.Hover(kMiddle);
    player.Wheel(3);
    player.Wait(1);
    // One check for both rounds: the wheel must narrow the view with zoom and must not without it.
    EXPECT_EQ(Size() < 4, zoom);
  }
}

TEST(LastingCanvases, FindTheirCamerasAfterEachLoad) {
  const std::string settings = "{name: Settings, tag: SettingsCanvas, Canvas: {}, CanvasSettingsBehaviour: {}}";
  Player player = Player::InYaml(
      "- " + settings + R"(
- {name: Keeper, tag: GameManager, Camera: {}, DontDestroyCamera: {}, children: [{name: Hud, Canvas: {}, CanvasCamera: {}}]}
- use: kit/camera)",
      {.files = {{"scenes/next.yaml", "objects: [{use: kit/camera, name: Next}, " + settings + "]"}}, .bare = true});
  EXPECT_EQ(Find<Canvas>("Hud")->camera, Find<Camera>("Main Camera"));
  // Keeper and its Hud last through the load, but Main Camera goes with its scene, so Hud has to
  // find the camera Next. The new scene brings a Settings canvas of its own, and just one may
  // remain, drawn by Keeper's camera.
  Scenes::Load("next");
  player.Step(2);
  EXPECT_EQ(Find<Canvas>("Hud")->camera, Find<Camera>("Next"));
  EXPECT_EQ(FindAllWithTag("SettingsCanvas").size(), 1u);
  EXPECT_EQ(Find<Canvas>("Settings")->camera, Find<Camera>("Keeper"));
}

}  // namespace
}  // namespace game
