/*
 * Tests puzzles about order: stones pressed in sequence, and jars and animals that trade places.
 * Wins in the full scenes are reached through taps alone, while small YAML boards cover the delays
 * of finish events, the kind of press a stone listens to and which colliders a win switches off.
 * The last test loads broken components one after another and expects a log entry with the
 * object's path for each.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// Leaves no wait between the taps, so it suits puzzles that react at once or tests that want a tap
// to come too early.
void TapAll(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) player.Tap(name);
}

float Across(const char* name) { return FindObject(name)->Position().x; }

TEST(MoonStones, OnlyTheExactOrderOpensIt) {
  Player player = Player::In("moon_stones");
  Begin(player);
  // The second Moon0 spoils an order that is otherwise right. Done then clears the stones, so the
  // last tap presses Moon1 afresh.
  TapAll(player, {"Moon0", "Moon0", "Moon1", "Moon2", "Moon3", "Moon4", "Done", "Moon1"});
  EXPECT_TRUE(IsShown("Moon1/Pressed") && !IsShown("Moon0/Pressed"));
  player.Screenshot("moon_stones");
  player.Tap("Reset");
  player.Wait(0.2f);
  // The reset must lift the stone and be recorded, without ending the game.
  EXPECT_TRUE(TheMinigame()->isReset && !IsShown("Moon1/Pressed") && !TheMinigame()->Finished());

  TapAll(player, {"Moon0", "Moon1", "Moon2", "Moon3", "Moon4", "Done"});
  player.WaitUntil(MinigameWon);
}

TEST(MoonStones, FinishEventsInTurnAddUpTheirDelays) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: End
    BoxCollider: {size: [1, 1]}
    EventTrigger: {pointerDown: [{call: TqEgypt02Board.End}]}
    TqEgypt02Board:
      tokens: .
      endButton: .
      invokeParallel: false
      finishedEvents: [{repeat: 2, item: {eventDelay: 1, eventTotrigger: {on: Lamp$i, call: SetActive, with: true}}}]
  - {name: Lamp, repeat: 2, active: false})",
                                 {.bare = true});
  player.Tap("End");
  // In turn, the lamps are due at 1 and 2 seconds, so at 1.5 just the first is on. In parallel
  // both would be on by now.
  player.Wait(1.5f);
  EXPECT_TRUE(IsShown("Lamp0") && !IsShown("Lamp1") && !player.CanTap("End"));
  player.WaitUntil([] { return IsShown("Lamp1"); }, 1);
}

// A press let go away from the stone is a release of it, but no click.
TEST(MoonStones, AStoneIsPressedByTheKindOfTheFirstEntryThatTheSceneWroteForIt) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Board, TqEgypt02Board: {tokens: Stones}}
  - name: Stones
    children:
      - name: ClickFirst
        BoxCollider: {size: [1, 1]}
        TqEgypt02Token: {pressedObject: ./Pressed}
        EventTrigger: {pointerClick: [{call: SetActive, with: true}], pointerUp: [{call: SetActive, with: true}]}
        children: [{name: Pressed, active: false}]
      - name: UpFirst
        position: [0, 2]
        BoxCollider: {size: [1, 1]}
        TqEgypt02Token: {pressedObject: ./Pressed}
        EventTrigger: {pointerUp: [{call: SetActive, with: true}], pointerClick: [{call: SetActive, with: true}]}
        children: [{name: Pressed, active: false}])",
                                 {.bare = true});
  player.Step();
  // The drag ends at x = 3, outside both boxes, so each stone gets a release and no click.
  for (const char* stone : {"ClickFirst", "UpFirst"}) player.Drag(stone, Target::AtWorld({3, 0, 0}));
  EXPECT_FALSE(IsShown("ClickFirst/Pressed"));
  EXPECT_TRUE(IsShown("UpFirst/Pressed"));
  // A real tap ends on the stone and does give a click.
  player.Tap("ClickFirst");
  EXPECT_TRUE(IsShown("ClickFirst/Pressed"));
}

TEST(SpiceJars, JarsTradePlacesWithTheirContentsUntilTheyAreInOrder) {
  Player player = Player::In("spice_jars");
  Begin(player);
  // The second tap on Blue takes the choice back, so Green becomes the first jar of a new pair.
  TapAll(player, {"Blue", "Blue", "Green"});
  EXPECT_TRUE(IsShown("Green/Glow") && !IsShown("Blue/Glow"));
  player.Screenshot("spice_jars");
  player.Tap("Red");
  EXPECT_NEAR(Across("Red"), -3.75f, 1e-4f);
  // The spice stands at the same x as its jar, so the contents moved along.
  EXPECT_NEAR(Across("RedSpice"), -3.75f, 1e-4f);

  // Eight taps make four swaps, and a jar that was just moved can be chosen again for the next
  // one.
  TapAll(player, {"Orange", "Violet", "Yellow", "Green", "Green", "Blue", "Blue", "Violet"});
  player.WaitUntil(MinigameWon);
}

TEST(SpiceJars, TheWinSwitchesOffTheBoxesOfTheJarsOnly) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Shelf
    TqEgypt02Figurines:
      coversStartingOrder: [{coverObject: Round}, {coverObject: Square}]
      coversCorrectOrder: [Square, Round]
      finishedEvents: [{eventTotrigger: {on: Done, call: SetActive, with: true}}]
  - name: Round
    SpriteRenderer: {sprite: shapes/ball}
    CircleCollider: {radius: 0.5}
    EventTrigger: {pointerDown: {on: Shelf, call: TqEgypt02Figurines.SelectJar, with: Round}}
  - name: Square
    position: [2, 0]
    SpriteRenderer: {sprite: shapes/tile}
    BoxCollider: {}
    EventTrigger: {pointerDown: {on: Shelf, call: TqEgypt02Figurines.SelectJar, with: Square}}
  - {name: Done, active: false})",
                                 {.bare = true});
  player.Step();
  TapAll(player, {"Round", "Square"});
  player.WaitUntil([] { return IsShown("Done"); }, 1);
  // Round has a CircleCollider, which the win leaves on, while the BoxCollider of Square goes off.
  EXPECT_TRUE(player.CanTap("Round"));
  EXPECT_FALSE(player.CanTap("Square"));
}

TEST(AnimalGate, AThirdTapDuringASwapIsIgnored) {
  Player player = Player::In("animal_gate");
  Begin(player);
  player.Screenshot("animal_gate");
  // The tap on Cat comes while Sheep and Ant are trading places. Were it kept as a choice, the
  // taps further down would pair up differently.
  TapAll(player, {"Bolt", "Sheep", "Ant", "Cat"});
  player.Wait(1.2f);
  EXPECT_EQ(Vec3(Across("Ant"), Across("Sheep"), Across("Cat")), Vec3(-3, -1.5f, 3));

  // Cat tapped twice cancels itself, so the two pairs after it are the real swaps.
  for (const auto& [first, second] : {std::pair("Cat", "Cat"), {"Mouse", "Sheep"}, {"Cat", "Elephant"}}) {
    // Runs before each pair, so just the last swap can bring the win.
    EXPECT_FALSE(TheMinigame()->Finished());
    TapAll(player, {first, second});
    player.Wait(0.6f);
  }
  player.WaitUntil(MinigameWon);
}

TEST(ScriptedPuzzles, BadSceneDataIsReportedWithItsPath) {
  // One entry closes its component early and adds children to the same object, since the text is
  // placed inside the braces of Broken.
  for (const std::string component :
       {"TqBClassic02: {fieldContainer: .}", "Minigame_BlockController: {}", "TqGrowMinigame01: {}",
        "TqGrowMinigame02: {sequences: [{dots: .}]}", "TqEgypt02Board: {}",
        "TqBClassic02: {fieldContainer: ., differentFields: [{}]}, children: [{name: Stack, children: [{name: Bare}]}]",
        "MiniGame_NumberChecker: {spriteNumbers: [digits/0]}", "TqEgypt02Figurines: {coversCorrectOrder: [.]}",
        "TqEgypt03: {slotsFinal: [.]}"}) {
    // Empties the log, so that the report of an earlier component cannot pass for this one.
    ClearLog();
    Player player = Player::InYaml("  - {name: Broken, " + component + "}", {.bare = true});
    player.Step(2);
    EXPECT_TRUE(Logged("/Broken")) << component;
  }
}

}  // namespace
}  // namespace game
