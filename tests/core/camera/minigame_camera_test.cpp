/*
 * Plays the `cameras` scene to check what the camera controller does to the things around it: the
 * scene blocker, the buttons, a second camera and a running zoom tutorial.
 */
#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/control.h"
#include "minigames/framework/minigame.h"
#include "support/player.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

using support::Find;
using support::Target;

class MinigameCamera : public testing::Test {
 protected:
  void Pinch(float factor) {
    player.Pinch(middle, factor);
    player.Wait(0.6f);
  }

  // Declared before `camera`, because members are initialised in this order and the controller
  // exists only once the player has loaded the scene.
  support::Player player = support::Player::In("cameras");
  const Target middle = Target::AtPixel({640, 360});
  const Ref<CameraController> camera = CameraController::Instance();
};

TEST_F(MinigameCamera, ADragBlocksTheSceneAndTheButtonsAndASecondCameraFollows) {
  // Zooming in first gives the drag room to move the view.
  Pinch(3);
  player.Screenshot("cameras");
  player.Press(middle);
  player.MoveTo(Target::AtPixel({600, 360}));
  EXPECT_TRUE(Find<Collider>("Scene Blocker")->Enabled());
  EXPECT_FALSE(Find<Button>("SkipButton")->interactable);
  player.Release();
  player.Wait(1);
  EXPECT_FALSE(Find<Collider>("Scene Blocker")->Enabled());
  EXPECT_TRUE(Find<Button>("SkipButton")->interactable);

  // The drag to the left moves the eye to the right. A value above 0 makes sure that the second
  // camera is compared after a real move.
  ASSERT_GT(camera->Owner().Position().x, 0);
  EXPECT_TRUE(Near(FindObject("Second Camera")->Position(), camera->Owner().Position() + Vec3(0, 0, -1)));
  EXPECT_EQ(Find<Camera>("Second Camera")->size, camera->orthoCamera->size);
}

TEST_F(MinigameCamera, ATutorialAllowsOnlyThePinchThatItAsksFor) {
  // Starts from a narrowed view, so that there is room to zoom out when the tutorial asks for it.
  Pinch(1.5f);
  const float size = camera->orthoCamera->size;
  const auto tutorial = Object::Create("Tutorial")->Add<TutorialController>();
  tutorial->sequences = {{.isZoomTutorial = true, .zoomOut = true}};
  tutorial->StartTutorial();
  player.Wait(0.2f);
  // A factor above 1 zooms in, the wrong way for this tutorial: the size must not change and the
  // tutorial must go on.
  Pinch(2);
  EXPECT_EQ(camera->orthoCamera->size, size);
  EXPECT_TRUE(tutorial->isPlaying);
  Pinch(0.5f);
  EXPECT_GT(camera->orthoCamera->size, size);
  // The tutorial may be destroyed once it is done, so the reference is tested before it is read.
  EXPECT_FALSE(tutorial && tutorial->isPlaying);
}

}  // namespace
}  // namespace game
