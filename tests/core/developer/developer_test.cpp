/*
 * Runs the developer scene on its own and checks its small tools by their visible results: drawn
 * outlines, scattered copies, a swatch, and lines in the log. Colours are read from single pixels
 * of the rendered picture.
 */
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Player;

class DeveloperBench : public testing::Test {
 protected:
  // Screen points count upwards from the bottom and picture rows downwards from the top, so y is
  // turned over: in a picture 600 high, y 0 is row 599.
  Color ColorAt(Vec2 world) {
    const Bitmap picture = player.Picture();
    const glm::ivec2 point = Camera::Main()->WorldToScreen(WithZ(world, 0));
    const Pixel pixel = picture.At(point.x, picture.height - 1 - point.y);
    return Color(pixel.r / 255, pixel.g / 255, pixel.b / 255);
  }

  Player player = Player::In("developer", {.bare = true});
};

TEST_F(DeveloperBench, ShowsFramesAndOutlines) {
  player.Screenshot("developer");
  EXPECT_EQ(ColorAt({-8.8f, 0}), Color(0, 0, 1));
  EXPECT_EQ(ColorAt({0, -4.91f}), Color(0, 1, 0));
  EXPECT_EQ(ColorAt({0, -3}), Color(1, 0, 0));
  EXPECT_FALSE(Find<LineRenderer>("Thing1")->points.empty());
}

TEST_F(DeveloperBench, TheSpaceBarScattersCopiesThatLastFiveSeconds) {
  player.PressKey(Key::space);
  const Ref<Object> star = FindObject("FallingStar");
  EXPECT_EQ(star->Position(), glm::round(star->Position()));
  // The two waits add up to 5.1 seconds, so the copy is checked on either side of its five-second
  // life.
  player.Wait(4.8f);
  EXPECT_TRUE(star);
  player.Wait(0.3f);
  EXPECT_FALSE(star);
}

TEST_F(DeveloperBench, TheOneSwatchChangesColourAndTheTorchMeasures) {
  const auto swatch = Find<SpriteRenderer>("Swatch");
  const Color before = swatch->color;
  const Ref<Object> copy = Instantiate(ObjectOf(swatch));
  // The copy removes itself within one frame, which leaves the first swatch to take the tap.
  player.Step();
  EXPECT_FALSE(copy);
  player.Tap(swatch);
  EXPECT_NE(swatch->color, before);

  player.Tap("Torch");
  EXPECT_THAT(support::LoggedLines(), testing::IsSupersetOf({"pogodio sam nesto", "2"}));
}

}  // namespace
}  // namespace game
