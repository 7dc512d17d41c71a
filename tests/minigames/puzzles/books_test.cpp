/*
 * Plays two picture books to their win by tapping things by name, and checks the colouring
 * component's progress bar in a bare scene. Taps go in the order listed, followed by three steps
 * before anything is checked. Both books are checked just short of the end as well, so a win that
 * comes too early shows up.
 */
#include "engine/widgets/image.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

void TapAll(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) player.Tap(name);
  player.Step(3);
}

TEST(FarmBook, IsWonByBothPagesAndForgetsWrongPicks) {
  Player player = Player::In("farm_book");
  Begin(player);
  TapAll(player,
         {"Hen", "Milk", "Cow", "Cow", "Egg", "Hen", "Hen", "Bee", "Honey", "Owl", "Duck", "Swan", "Penguin", "Milk"});
  player.Screenshot("farm_book");
  EXPECT_FALSE(IsShown("Page0/Tick") || IsShown("Page1/Tick"));

  // The birds are done with the first of these, and take no more taps.
  TapAll(player, {"Owl", "Owl", "Owl"});
  EXPECT_TRUE(IsShown("Page1/Tick"));
  // One ticked page is not enough; the other still lacks a single tap.
  EXPECT_FALSE(TheMinigame()->Finished());
  TapAll(player, {"Cow"});
  player.WaitUntil(MinigameWon);
}

TEST(ColouringBook, IsWonByPaintingEachAreaInItsOwnColour) {
  Player player = Player::In("colouring_book");
  Begin(player);
  // No paint is chosen yet, so no area takes a tap.
  EXPECT_FALSE(player.CanTap("Roof"));
  TapAll(player, {"Paint0", "Roof", "Apple0", "Apple1", "Paint1", "Sun"});
  // Paint0 is done with its three areas and is no longer chosen. Crown0 belongs to Paint2, so it
  // is closed while Paint1 is in hand.
  EXPECT_FALSE(player.CanTap("Crown0") || IsShown("Paint0/Chosen"));
  player.Wait(0.4f);
  // Sun is one of the two areas of Paint1, so the bar stands at 1/2 once its animation is over.
  EXPECT_EQ(Find<Image>("Paint1/Progress")->fillAmount, 0.5f);
  player.Screenshot("colouring_book");
  TapAll(player, {"Wall", "Paint2", "Crown0", "Crown1", "Paint3", "Door", "Window0"});
  EXPECT_FALSE(TheMinigame()->Finished());
  player.Tap("Window1");
  player.WaitUntil(MinigameWon);
}

TEST(Colouring, ClearingTheChoiceEndsTheBarsAnimation) {
  Player player = Player::InYaml(R"(
  - name: Paint
    TqColoring: {colorButtons: [{obj: ., selections: [Child0]}]}
    TqVariable:
      onEnableObject:
        - {call: TqColoring.UpdateProgress}
        - {call: TqColoring.SelectButton, with: .}
        - {call: TqColoring.UpdateProgress}
        - {call: TqColoring.SelectButton, with: Child0}
    children: [{name: Child, repeat: 3, Image: {fillAmount: 0}}]
)",
                                 {.bare = true});
  player.Wait(1);
  // A second is ample for the bar to fill. It stays below half because selecting Child0, which is
  // not a colour button, clears the choice and stops the animation.
  EXPECT_THAT(Find<Image>("Child2")->fillAmount, testing::Lt(0.5f));
  EXPECT_FALSE(IsShown("Child1"));
}

}  // namespace
}  // namespace game
