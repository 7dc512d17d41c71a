/*
 * Presses a play button and checks that the camera travels to a named character, with input
 * blocked, before the button's events run. Each test builds a small map from text through OnAMap,
 * adding its own settings to the component. The Flag object starts hidden and is shown by the
 * events, so its visibility tells whether they ran.
 */
#include "core/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;

// Doubled braces come out of fmt as single ones; the lone pair takes the settings, which must
// therefore be valid inside a YAML flow map.
Player OnAMap(const std::string& focusSettings) {
  return Player::InYaml(fmt::format(R"(
  - use: map/camera
  - {{name: Vessa, position: [4, 0, 2]}}
  - {{name: Flag, active: false}}
  - name: Display
    Canvas: {{}}
    children:
      - use: ui/button
        name: Go
        Button: {{onClick: {{call: FocusPlayerOnPlayButton.Focus}}}}
        FocusPlayerOnPlayButton: {{offset: [0, 0, -20], onFocus: [{{on: /Flag, call: SetActive, with: true}}], {}}}
)",
                                    focusSettings));
}

TEST(FocusOnPlay, GoesToTheCharacterBehindTheBlockerAndThenRunsItsEvents) {
  Player player = OnAMap("movementDuration: 1");
  const auto camera = CameraController::Instance();
  player.Tap("Go");
  player.Wait(0.9f);
  EXPECT_TRUE(camera->IsBlockerActive());
  EXPECT_FALSE(IsShown("Flag"));
  player.Wait(0.2f);
  EXPECT_FALSE(camera->IsBlockerActive());
  EXPECT_TRUE(IsShown("Flag"));
  // Vessa's x and z plus the offset: 4 + 0 and 2 - 20. The height of 20 comes from neither.
  EXPECT_TRUE(Near(camera->Owner().Position(), Vec3(4, 20, -18), 1e-3f));
  EXPECT_FALSE(camera->IsZoomed());
}

TEST(FocusOnPlay, StaysPutWhenNearEnoughOrWhenNobodyHasThatName) {
  // Being near enough skips the trip but still runs the events; an unknown name skips both and is
  // logged.
  for (const auto& [settings, runsEvents] : {std::pair{"distanceOffset: 5", true}, {"characterName: Nobody", false}}) {
    SCOPED_TRACE(settings);
    Player player = OnAMap(settings);
    player.Tap("Go");
    player.Step(2);
    EXPECT_FALSE(CameraController::Instance()->IsBlockerActive());
    EXPECT_EQ(Camera::Main()->Owner().Position().x, 0);
    EXPECT_EQ(IsShown("Flag"), runsEvents);
    EXPECT_EQ(Logged("TQ: Wrong charater name: Nobody"), !runsEvents);
  }
}

}  // namespace
}  // namespace game
