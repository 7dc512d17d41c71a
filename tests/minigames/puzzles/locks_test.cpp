/*
 * Plays keypads, digit dials, drums and a slot machine worked by handles, and reads the outcome
 * from the names of the sprites on show. Ready-made scenes are played up to the win, with a wrong
 * entry or a detour on the way, while small YAML scenes pin down a single rule. Pauses between
 * taps matter: some tests wait for a fade or roll to end, others tap without a pause to reach the
 * lock while it is busy. The last two tests put all four lock components through the same check.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/puzzles/locks/tq_potions6_slot.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using Taps = std::vector<const char*>;

/// The pictures of these objects, one after another.
std::string Shown(const Taps& names) {
  // Digit sprites are named after their digits, so a row of them reads as a code, and an empty
  // place adds "blank". Every object named here must have a renderer with a sprite.
  std::string pictures;
  for (const char* name : names) pictures += Find<SpriteRenderer>(name)->sprite->Name();
  return pictures;
}

int LitGlows() {
  // Glows fade in and out, so one counts as lit when it is more than half opaque. During a fade
  // the count depends on the moment, which is why callers wait first.
  const auto glows = FindObject("Glows")->GetAllInChildren<SpriteRenderer>();
  return static_cast<int>(std::ranges::count_if(glows, [](const auto& glow) { return glow->Alpha() > 0.5f; }));
}

// The order wanted is Seed, Sprout, Tree, Blossom, Fruit. Fruit in third place puts out both lit
// buttons at once, without waiting for a full entry.
TEST(Keypad, AStrictOneStartsOverAtTheFirstWrongButton) {
  Player player = Player::In("season_stones");
  Begin(player);
  TapEach(player, {"Seed", "Sprout", "Seed"}, 0.4f);
  player.Screenshot("season_stones");
  EXPECT_EQ(LitGlows(), 2) << "a lit button is ignored";
  TapEach(player, {"Fruit"}, 0.4f);
  EXPECT_EQ(LitGlows(), 0);
  TapEach(player, {"Seed", "Sprout"}, 0);
  player.Wait(0.6f);
  EXPECT_EQ(LitGlows(), 1) << "a press during the fades is ignored";
  // Seed is still lit from the hurried entry above, in which Sprout was lost, so the code goes on
  // with Sprout instead of starting again.
  TapEach(player, {"Sprout", "Tree", "Blossom", "Fruit"}, 0.4f);
  player.WaitUntil(MinigameWon);
}

// The code is Rain, Snow, Sun. Moon in first place is wrong, yet it stays lit beside Snow until
// the third press completes the entry and clears it. After the right code a press of Moon must
// leave the count at three.
TEST(Keypad, ALenientOneJudgesOnlyAFullEntryAndStaysClosedAfterTheWin) {
  Player player = Player::In("sky_signs");
  Begin(player);
  TapEach(player, {"Moon", "Snow"}, 0.4f);
  player.Screenshot("sky_signs");
  EXPECT_EQ(LitGlows(), 2);
  TapEach(player, {"Sun"}, 0.7f);
  EXPECT_EQ(LitGlows(), 0);
  TapEach(player, {"Rain", "Snow", "Sun"}, 0.35f);
  TapEach(player, {"Moon"}, 0.4f);
  EXPECT_EQ(LitGlows(), 3);
  player.WaitUntil(MinigameWon);
}

TEST(Keypad, AWrongCodeClearsTheDisplay) {
  const Taps places{"Place0", "Place1", "Place2"};
  Player player = Player::In("pantry_safe");
  Begin(player);
  TapEach(player, {"Key3", "Key5", "Key0"}, 0);
  player.Screenshot("pantry_safe");
  // Read straight after the third key, the display still holds the wrong code, so the player gets
  // to see it before it is cleared.
  EXPECT_EQ(Shown(places), "350");
  player.Wait(0.6f);
  EXPECT_EQ(Shown(places), "blankblankblank");
  TapEach(player, {"Key3", "Key5", "Key2"}, 0);
  player.WaitUntil(MinigameWon);
}

TEST(DigitLock, FollowingItsHintsOpensIt) {
  Player player = Player::In("legs_lock");
  Begin(player);
  // A reference and not a copy: the list changes as the dials turn, and the loop below runs until
  // it is empty. Its limit of 40 taps ends the test if the hints never run out.
  const auto& hints = HintList::GetList()->HintObjects;
  TapEach(player, {"Dial0/Up", "Dial0/Up", "Dial0/Up"}, 0);
  player.Screenshot("legs_lock");
  for (int taps = 0; taps < 40 && !hints.empty(); ++taps) player.Tap(hints.front().obj);
  EXPECT_EQ(Shown({"Dial0/Value", "Dial1/Value", "Dial2/Value", "Dial3/Value"}), "2864");
  EXPECT_TRUE(IsShown("Dial0/Glow"));
  EXPECT_FALSE(player.CanTap("Dial0/Up"));
  player.WaitUntil(MinigameWon);
}

// The digit wanted is 4. With both buttons, 9 is sent up and wraps to 0, while 0 is sent down and
// wraps to 9. With a single button that one is hinted, and 3 goes up or 5 down to 4.
TEST(DigitLock, TheHintedButtonDependsOnTheValueAndTheButtonsThereAre) {
  struct Case {
    std::string digit, hinted, thenShown;
  };
  const std::vector<Case> cases{{"{value: 9, increaseButton: Up, decreaseButton: Down}", "Up", "0"},
                                {"{value: 0, increaseButton: Up, decreaseButton: Down}", "Down", "9"},
                                {"{value: 3, increaseButton: Up}", "Up", "4"},
                                {"{value: 5, decreaseButton: Down}", "Down", "4"}};
  for (const auto& [digit, hinted, thenShown] : cases) {
    Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: locks/digits
  - {name: $it, each: [Up, Down], step: [2, 0], BoxCollider: {}}
  - {name: Mini, children: [{name: Copy, SpriteRenderer: {}}]}
  - name: Lock
    HintList: {}
    TqNumbersDisplay:
      addNumbersToHint: true
      finishMinigame: true
      numbersGraphics: Digits
      numbersMiniPanel: Mini
      numbersGraphicsMiniPanel: Digits
      panelCombination: "4"
      ammountOfNumbers: [)" + digit + "]",
                                   {.bare = true});
    player.Step(2);
    // Withdrawing a button that is not on the list leaves this message, so it serves as the trace
    // of the withdrawal.
    EXPECT_TRUE(Logged("There is no object " + hinted + " in hint list")) << "every button is withdrawn first";
    EXPECT_EQ(HintList::GetList()->HintObjects.at(0).obj->Name(), hinted) << digit;
    player.Tap(hinted);
    EXPECT_EQ(Shown({"Copy"}), thenShown) << digit;
  }
}

// The windows show the next digit above the current one and the previous digit below it. One tap
// down from 0 gives 0, 9, 8, and one up returns to 1, 0, 9.
TEST(DrumLock, TheDrumsWrapAndStopOnceOpen) {
  const Taps windows{"Drum0/Top", "Drum0/Mid", "Drum0/Bottom"};
  Player player = Player::In("drum_lock");
  Begin(player);
  player.Tap("Drum0/Down");
  player.Screenshot("drum_lock");
  EXPECT_EQ(Shown(windows), "098");
  player.Tap("Drum0/Up");
  EXPECT_EQ(Shown(windows), "109");
  for (int i = 0; i < 3; ++i) TapEach(player, {"Drum0/Up", "Drum2/Up"}, 0);
  // Drum 0 stands at 3 after the loop. The first of its two taps here brings it to 4 and opens the
  // lock, and the second must do nothing, so the windows read 543 and not 654.
  TapEach(player, {"Drum1/Up", "Drum0/Up", "Drum0/Up"}, 0);
  EXPECT_EQ(Shown(windows), "543");
  player.WaitUntil(MinigameWon);
}

const Taps kReels{"Reel0", "Reel1", "Reel2"};
const std::vector<Target> kPulls{"Red", "Red", "Green", "Blue", "Blue"};
const std::string kJackpot = "🍒🍒🍒";

// Red, Green and Blue are pulled as often as in `kPulls`, twice, once and twice. Only the order
// differs, with Green coming before the second Red, so the order alone spoils the attempt.
TEST(FruitMachine, APullOutOfTurnSpoilsItUntilTheReset) {
  Player player = Player::In("fruit_machine");
  Begin(player);
  player.Screenshot("fruit_machine");
  const std::string atFirst = Shown(kReels);
  TapEach(player, {"Red", "Green", "Red", "Blue", "Blue"}, 1);
  EXPECT_FALSE(TheMinigame()->Finished());
  EXPECT_NE(Shown(kReels), kJackpot);

  TapEach(player, {"Reset"}, 1.6f);
  EXPECT_EQ(Shown(kReels), atFirst);
  EXPECT_TRUE(TheMinigame()->isReset);
  TapEach(player, kPulls, 1);
  EXPECT_EQ(Shown(kReels), kJackpot);
  player.WaitUntil(MinigameWon);
}

TEST(FruitMachine, AnEarlierHandlePulledTooOftenWinsWithoutShowingTheSolution) {
  Player player = Player::In("fruit_machine");
  Begin(player);
  // Green is pulled twice where once is enough, before Blue is reached. The reels then do not show
  // the jackpot, but the game is still won.
  TapEach(player, {"Red", "Red", "Green", "Green", "Blue", "Blue"}, 1);
  EXPECT_NE(Shown(kReels), kJackpot);
  player.WaitUntil(MinigameWon);
}

// The handle asks for 100 pulls, so 60 never reach the solution and each one is a random roll. If
// 9 were drawn as often as nine other digits, 60 rolls would miss it only about once in 500 runs.
TEST(FruitMachine, ARollNeverShowsTheSolution) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: locks/digits
  - {name: Lever, BoxCollider: {}, SpriteRenderer: {}}
  - name: Machine
    TqPotions6Slot:
      numberHolder: Digits
      numbers: [{slotNumber: Lever, correctNumber: 9}]
      handle: [{handle: Lever, timeToPress: 100}])",
                                 {.frameSeconds = 0.1f, .bare = true});
  for (int i = 0; i < 60; ++i) {
    TapEach(player, {"Lever"}, 0.4f);
    ASSERT_NE(Shown({"Lever"}), "9");
  }
}

TEST(FruitMachine, AResetIsNotTakenAgainBeforeItHasEnded) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - use: locks/digits
  - {name: Lever, BoxCollider: {}, SpriteRenderer: {}}
  - name: Machine
    AnimationEditor: {}
    TqPotions6Slot:
      numberHolder: Digits
      numbers: [{slotNumber: Lever, correctNumber: 9}]
      handle: [{handle: Lever, timeToPress: 1}]
      onReset: [{eventTotrigger: {on: /Machine, call: AnimationEditor.Log, with: resetting}}])");
  player.Step(2);
  TqPotions6Slot& machine = *Find<TqPotions6Slot>("Machine");
  machine.ResetSlot();
  // Clicks are allowed again by hand, so that only the reset still under way can refuse the second
  // call. Half a second later it has ended, and the third call is taken.
  machine.canClick = true;
  machine.ResetSlot();
  player.Wait(0.5f);
  EXPECT_EQ(TimesLogged("resetting"), 1);
  machine.ResetSlot();
  player.Wait(0.5f);
  EXPECT_EQ(TimesLogged("resetting"), 2);
}

TEST(Locks, TheirMinipanelsFollow) {
  // One tap on Key must reach the mini panel, whose Copy starts out blank. The sequence shows the
  // 0 of its key, the display counts from 4 down to 3, the drum moves from 0 to 1 and shows the 2
  // above it, and the slot machine shows its solution, 7.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"TqNumberSequence: {haveDisplay: true, numbersOnPanel: Keys, numbersOnDisplay: Face, numbersGraphics: Digits, "
       "haveMiniPanel: true, numbersMiniPanel: Mini, numbersGraphicsMiniPanel: Digits, panelCombination: '0'}",
       "0"},
      {"TqNumbersDisplay: {numbersGraphics: Digits, additionalNumbersMiniPanel: Mini, customNumbersGraphics: true, "
       "customNumbersGraphicsList: [Digits], customNumbersGraphicsMiniList: [Digits], panelCombination: '9', "
       "ammountOfNumbers: [{decreaseButton: Key, value: 4}]}",
       "3"},
      {"TqSlotNumbers: {slotSpritesHolder: Digits, haveMinipanel: true, minipanelSlotSpritesHolderTop: Digits, "
       "correct: '9', slot: [{upButton: Key, downButton: Face, minipanel_top: Copy}]}",
       "2"},
      {"TqPotions6Slot: {numberHolder: Digits, minipanelNumberHolder: Digits, handle: [{handle: Face}, {handle: Key, "
       "timeToPress: 1}], numbers: [{minipanelSlotNumber: Copy, correctNumber: 7}]}",
       "7"}};
  for (const auto& [lock, shown] : cases) {
    Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: locks/digits
  - {name: Keys, children: [{name: Key, BoxCollider: {}}]}
  - {name: Face, children: [{name: Place, SpriteRenderer: {}}]}
  - {name: Mini, children: [{name: Copy, SpriteRenderer: {sprite: digits/blank}}]}
  - name: Lock
    )" + lock,
                                   {.bare = true});
    TapEach(player, {"Key"}, 0.1f);
    EXPECT_EQ(Shown({"Copy"}), shown) << lock;
  }
}

TEST(Locks, BadSceneDataIsLoggedAndSkipped) {
  Player player = Player::InYaml(R"(
  - {name: Broken, TqNumberSequence: {}, TqNumbersDisplay: {}, TqSlotNumbers: {}, TqPotions6Slot: {}}
  - {name: Second, MinigameInputNumbers: {}}
  - {name: Third, MinigameInputNumbers: {}})",
                                 {.bare = true});
  player.Step(2);
  // The object carries four locks without any settings, and each one logs its path once.
  EXPECT_EQ(TimesLogged("/Broken"), 4);
  // Of two minigames in one scene the first stays in charge, and the other is hidden.
  EXPECT_EQ(TheMinigame()->Name(), "Second");
  EXPECT_FALSE(IsShown("Third"));
}

}  // namespace
}  // namespace game
