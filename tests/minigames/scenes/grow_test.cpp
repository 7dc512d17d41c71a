/*
 * Plays two scenes through taps and checks the states on the way as well as the win. A test starts
 * a scene with Begin, then alternates taps with waits, because a tap made before the last step has
 * run its time is expected to be lost. The middle test swaps one line of a scene's text before
 * loading it, so it needs no scene file of its own.
 */
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

TEST(WeepingJack, EachStepOfThePlayWaitsForTheOneBefore) {
  Player player = Player::In("weeping_jack");
  Begin(player);
  for (int shake = 0; shake < 3; ++shake) {
    EXPECT_FALSE(IsShown("Jack"));
    player.Tap("Box");
    player.Tap("Box");  // Too soon to count.
    player.Wait(0.6f);
  }
  player.Tap("Pot0");
  for (int cry = 0; cry < 2; ++cry) {
    player.Tap("Jack");
    player.Wait(0.5f);
    player.Screenshot("weeping_jack");
    player.Wait(2.5f);
    EXPECT_FALSE(player.CanTap("Mouth"));
  }
  player.Tap("Pot1");
  player.WaitFor("Mouth", 3);
  player.Tap("Mouth");
  player.Wait(2);
  player.Screenshot("weeping_jack_key");
  EXPECT_FALSE(TheMinigame()->Finished());
  player.Tap("Key");
  player.WaitUntil(MinigameWon);
}

// A move of no time puts the pot in its place at once, so that the play can go on.
TEST(WeepingJack, APotMovedInNoTimeStandsInItsPlaceAtOnce) {
  constexpr const char* kSample = "scenes/puzzles/weeping_jack.yaml";
  constexpr std::string_view kTime = "flowerMovementTime: 0.7";
  std::string sample = Content(Content::FindFolder()).ReadFile(kSample);
  const size_t time = sample.find(kTime);
  // Stops the test here if the scene no longer holds this text, because replace would throw on
  // npos.
  ASSERT_NE(time, std::string::npos);
  sample.replace(time, kTime.size(), "flowerMovementTime: 0");
  Player player = Player::In("weeping_jack", {.files = {{kSample, sample}}});
  Begin(player);
  player.Tap("Pot0");
  player.Step(2);
  EXPECT_EQ(Vec2(FindObject("Pot0")->Position()), Vec2(-1.25f, -0.8f));
}

TEST(StarPictures, AWrongStarPutsOutOnlyItsOwnChartAndBothTogetherWin) {
  Player player = Player::In("star_pictures");
  Begin(player);
  const auto light = [&](const char* chart, std::initializer_list<int> stars) {
    for (const int star : stars) {
      player.Tap(fmt::format("{}/Dots/Star{}", chart, star));
      player.Wait(0.3f);
    }
  };
  // A glow counts as lit at full alpha, so one that is still fading reads as out.
  const auto isLit = [](const char* glow) { return Find<SpriteRenderer>(glow)->Alpha() == 1; };
  light("Fish", {0, 1});
  // Star 3 straight after star 1 is the wrong tap. It darkens the Swan, while the Fish keeps stars
  // 0 and 1.
  light("Swan", {0, 1, 3});
  player.Wait(0.5f);
  EXPECT_TRUE(isLit("Fish/Glows/Glow1") && !isLit("Swan/Glows/Glow0") && !isLit("Swan/Glows/Glow1"));

  light("Swan", {0, 1, 2, 3, 4});
  player.Wait(1.5f);
  player.Screenshot("star_pictures");
  EXPECT_NEAR(FindObject("Swan/Figure")->Angles().y, 180, 0.01f);
  EXPECT_FALSE(TheMinigame()->Finished());
  // Goes on from star 2, which works because the Swan's mistake left the Fish alone.
  light("Fish", {2, 3, 4, 5});
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
