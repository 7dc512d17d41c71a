/*
 * Drags sliders that push their neighbours and checks the values, the lamps and the win. The
 * helpers turn a value between 0 and 1 into a world point on the slider's track, and the tests
 * then drag the knob there or press, move and release it step by step. Most tests play whole
 * scenes, and the last builds two sliders whose link names an object that is no slider.
 */
#include "minigames/scenes/sliders/tq_color_pick.h"
#include "support/log_watch.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

float ValueOf(int slider) { return Find<TqColorPick>("Panel")->sliders.at(slider).Value(); }
Ref<Object> Knob(int slider) { return FindObject(fmt::format("Slider{}/Knob", slider)); }
// Maps values 0 to 1 onto local x from -2.5 to 2.5, so 0.3 becomes -1. Values outside that range
// are allowed and point past the track's end.
Target OnTrack(int slider, float value) {
  return Target::AtWorld(Knob(slider)->Parent()->ToWorld({value * 5 - 2.5f, 0.3f, 0}));
}

void Slide(Player& player, int slider, float value) {
  player.Drag(Knob(slider), OnTrack(slider, value));
  player.Step(3);
}

TEST(PaintMixer, DragsOnlyDirectNeighboursAndIsWonInTheRightOrder) {
  Player player = Player::In("paint_mixer");
  Begin(player);
  Slide(player, 2, 0.35f);
  EXPECT_NEAR(ValueOf(0), 0.4f, 0.01f);
  // Slider 2 moved slider 0, yet slider 1 stays put, so a push is not passed on.
  EXPECT_NEAR(ValueOf(1), 0.9f, 0.01f);
  EXPECT_TRUE(IsShown("Slider2/Lamp/Light"));
  Slide(player, 0, 0.75f);
  // Slider 0 rose from 0.4 to 0.75, and slider 1 fell by the same 0.35, from 0.9 to 0.55.
  EXPECT_NEAR(ValueOf(1), 0.55f, 0.01f);
  player.Screenshot("paint_mixer");

  player.Press(Knob(2));
  player.MoveTo(OnTrack(2, 0.4f));
  player.MoveTo(OnTrack(2, 0.35f));
  EXPECT_FALSE(IsShown("Slider2/Lamp/Light")) << "taking hold of it counts as leaving its range";
  player.Release();
  Slide(player, 1, 0.6f);
  player.WaitUntil(MinigameWon);
}

TEST(PaintMixer, ANeighbourStopsAtItsEndAndGoesOnFromThereUntilAReset) {
  Player player = Player::In("paint_mixer");
  Begin(player);
  player.Press(Knob(0));
  player.MoveTo(OnTrack(0, -0.2f));
  EXPECT_EQ(ValueOf(0), 0);
  player.MoveTo(OnTrack(0, 0.3f));
  player.Release();
  // The pull to 0 drove slider 1 up to its end at 1, and the 0.3 back takes it down from there to
  // 0.7.
  EXPECT_NEAR(ValueOf(1), 0.7f, 0.01f);
  player.Tap("Reset");
  EXPECT_NEAR(ValueOf(1), 0.9f, 1e-5f);
  EXPECT_TRUE(TheMinigame()->isReset);
}

TEST(OvenDampers, SnapToTheirNotches) {
  Player player = Player::In("oven_dampers");
  Begin(player);
  Slide(player, 2, 0.56f);
  EXPECT_EQ(ValueOf(2), 0.5f);
  EXPECT_EQ(TimesLogged("TQ: Playing tick"), 2);
  player.Screenshot("oven_dampers");
  for (const auto& [slider, value] : {std::pair(0, 0.7f), {3, 0.05f}, {1, 0.45f}}) Slide(player, slider, value);
  player.WaitUntil(MinigameWon);
}

TEST(LinkedSliders, ALinkToNoSliderDrivesTheOneItNumbers) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Other
  - name: Panel
    TqColorPick:
      sliders:
        - {slider: Slider0/Knob, minPosition: [-2.5, 0, 0], maxPosition: [2.5, 0, 0], neighbor: [{neighbor: /Other, listIndex: 1}], correct: {min: 2, max: 3}}
        - {slider: Slider1/Knob, minPosition: [-2.5, 0, 0], maxPosition: [2.5, 0, 0], correct: {min: 2, max: 3}}
    children: [{use: puzzles/linked_slider, name: Slider, each: [0.2, 0.5], with: {start: $it}, position: [0, 1], step: [0, -2]}])",
                                 {.bare = true});
  player.Step(2);
  Slide(player, 0, 0.5f);
  EXPECT_NEAR(ValueOf(0), 0.5f, 0.01f);
  // Slider 0 rose by 0.3 from 0.2, so slider 1 rises by 0.3 from 0.5.
  EXPECT_NEAR(ValueOf(1), 0.8f, 0.01f) << "the link keeps the number that the scene gave it";
}

}  // namespace
}  // namespace game
