/*
 * Checks a game in which tapped shapes leave their tray for a frame, first in a whole scene and
 * then on a small board. The small board follows one shape into the frame, round and out again,
 * then the layer panel, then a shape with no scale set.
 */
#include "minigames/puzzles/shapes/minigame_shape.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

TEST(InnSign, TheFirstShapeInTheFrameWins) {
  Player player = Player::In("inn_sign");
  Begin(player);
  // Right undoes one Left, so a single quarter turn remains.
  for (const char* button : {"Left", "Right", "Left"}) player.Tap(button);
  EXPECT_NEAR(FindObject("Sketch")->Angles().z, 90, 0.01);
  player.Tap("Heart");
  player.Screenshot("inn_sign");
  EXPECT_NEAR(FindObject("Frame/Heart")->LocalScale().x, 2.2, 0.01);
  player.WaitUntil(MinigameWon);
}

TEST(ShapeFrame, ShapesTurnLeaveAndAreStacked) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: MinigameShape, MinigameShape: {progressPicture: Sign, panelOrder: Panel}}
  - {name: Sign, children: [{name: Frame}, {name: Large, active: false}]}
  - name: Tray
    children:
      - {name: Moving, position: [3, 0], BoxCollider: {}, ShapeItem: {scale: 2, distance: 1}}
      - {name: Replaced, position: [-3, 0], BoxCollider: {}, ShapeItem: {scaledShape: Large}}
      - {name: Flat, position: [0, -3], BoxCollider: {}, ShapeItem: {}}
  - {name: Panel, active: false, children: [{name: Layer, repeat: 3, ShapeItem: {}}]})",
                                 {.bare = true});
  player.Tap("Replaced");
  EXPECT_TRUE(IsShown("Large") && !IsShown("Replaced"));

  const Ref<Object> shape = FindObject("Moving");
  player.Tap(shape);
  // The first tap puts the shape in the frame at twice its size, the second turns it there.
  player.Tap(shape);
  EXPECT_NEAR(shape->Angles().z, 90, 0.01);
  player.Press(shape);
  // The shape is 1.5 from the frame and its distance is 1, so it goes back to the tray and its
  // scale is halved again.
  shape->SetPosition({0, 1.5f, 0});
  player.Step(2);
  EXPECT_EQ(shape->Parent(), FindObject("Tray"));
  EXPECT_NEAR(shape->LocalScale().x, 1, 0.01);

  const auto game = Find<MinigameShape>("MinigameShape");
  game->ChangeOrder();
  EXPECT_TRUE(IsShown("Panel"));
  game->ChangeOrder();
  EXPECT_FALSE(IsShown("Panel"));
  // Each layer lies as far forward as its number: layer 2 at z -2.
  EXPECT_EQ(Find<ShapeItem>("Layer2")->order, 2);
  EXPECT_EQ(Find<ShapeItem>("Layer2")->Owner().LocalPosition(), Vec3(0, 0, -2));

  player.Release();
  player.Tap("Flat");
  EXPECT_EQ(FindObject("Flat")->LocalScale().x, 0) << "a factor of 0 is applied like any other";
  MinigameShape::ReturnFromProgressFrame(Find<ShapeItem>("Flat"));
  EXPECT_EQ(FindObject("Flat")->Parent(), FindObject("Tray"));
  // Dividing 0 by 0 would leave a scale that is not a number.
  EXPECT_EQ(FindObject("Flat")->LocalScale(), Vec3(0)) << "but is not divided by on the way back";
}

}  // namespace
}  // namespace game
