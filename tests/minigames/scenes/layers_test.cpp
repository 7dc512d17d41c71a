/*
 * Checks a puzzle of stacked tiles where a right pair uncovers the next layer and a wrong tap may
 * bring layers back. Two tests play the odd_tiles scene, and the others build small boards in YAML
 * to isolate one setting each. Taps go through the player where input should reach the tile. Where
 * a covered or blocked tile has to be reached, its EventTrigger is invoked directly.
 */
#include "core/camera/camera_controller.h"
#include "engine/input/event_trigger.h"
#include "engine/render/sprite_renderer.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// Waits for the first tile alone, so both tiles of a pair must become tappable together.
void TapPair(Player& player, const char* first, const char* second) {
  player.WaitFor(first, 2);
  player.Tap(first);
  player.Tap(second);
}

TEST(OddTiles, ThreePairsWinAndLaterTapsAreHarmless) {
  Player player = Player::In("odd_tiles");
  Begin(player);
  // The same tile tapped twice must not count as a pair, since its partner Tile10_2 is still
  // needed to clear the layer.
  player.Tap("Tile1_2");
  player.Tap("Tile1_2");
  player.Wait(1);
  player.Screenshot("odd_tiles");
  EXPECT_FALSE(player.CanTap("Tile4_1"));
  player.Tap("Tile10_2");
  TapPair(player, "Tile7_1", "Tile4_1");
  TapPair(player, "Tile3_0", "Tile9_0");
  player.WaitUntil([] { return TheMinigame()->Finished(); }, 1);
  // Calls the handler directly, because the finished game may no longer let a real tap through.
  // The win must still follow.
  Find<EventTrigger>("Tile0_0")->pointerDown.Invoke();
  player.WaitUntil(MinigameWon);
}

TEST(OddTiles, AWrongTapCoversAllUpAndMixesWholeStacksWithinTheirHalves) {
  // Several seeds give several shuffles, so a tile that strays into the other half by chance is
  // more likely to show up.
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Player player = Player::In("odd_tiles", {.seed = seed});
    Begin(player);
    TapPair(player, "Tile1_2", "Tile10_2");
    player.WaitFor("Tile0_1");
    player.Tap("Tile0_1");
    player.Wait(1.2f);

    std::set<int> places;
    for (int stack = 0; stack < 12; ++stack) {
      const auto top = Find<SpriteRenderer>(fmt::format("Tile{}_2", stack));
      const Vec2 at = top->Owner().Position();
      EXPECT_EQ(top->Alpha(), 1);
      // The bottom tile must have moved along with the top one, which shows that the stack
      // travelled as a whole.
      EXPECT_TRUE(Near(at, Vec2(FindObject(fmt::format("Tile{}_0", stack))->Position()), 1e-3f));
      // Turns a position into a cell number, with four columns and a pitch of 1.54. A tile at
      // (0.77, 0) gives column 3.08 / 1.54 = 2 and row 1, hence place 2 + 4 = 6, the first cell of
      // the second half.
      const int place = RoundToInt((at.x + 2.31f) / 1.54f) + 4 * RoundToInt((1.54f - at.y) / 1.54f);
      EXPECT_EQ(place < 6, stack < 6);
      places.insert(place);
    }
    // Twelve different places mean that no two stacks landed on the same cell.
    EXPECT_EQ(places.size(), 12);

    TapPair(player, "Tile10_2", "Tile1_2");
    TapPair(player, "Tile7_1", "Tile4_1");
    player.WaitFor("Tile3_0", 2);
  }
}

TEST(OddTiles, AResetStopsTheFadeOfTheLayerItBringsBack) {
  Player player = Player::InYaml(R"(
  - use: kit/puzzle_camera
  - name: Board
    TqBClassic02:
      fieldContainer: .
      resetOnWrong: true
      spriteFadeOutDuration: 2
      differentFields: [{differentField: Top0, secondDifferentField: Top1}, {differentField: Low0, secondDifferentField: Low1}]
    children:
      - {name: Stack, repeat: 3, step: [2, 0], children: [{name: $it$i, each: [Low, Top], as: k, SpriteRenderer: {sprite: shapes/tile}}]})");
  TapPair(player, "Top0", "Top1");
  player.WaitFor("Low2");
  player.Tap("Low2");
  // Longer than the fade of 2 seconds, so a fade that had survived the reset would have taken Top2
  // down to alpha 0 by now.
  player.Wait(2.5f);
  EXPECT_EQ(Find<SpriteRenderer>("Top2")->Alpha(), 1);
}

TEST(OddTiles, AShuffleWithoutWaitsIsOverAtOnceAndLeavesTheResetItsBlockerAndItsTaps) {
  Player player = Player::InYaml(R"(
  - use: kit/puzzle_camera
  - name: Board
    TqBClassic02:
      fieldContainer: .
      shuffle: true
      resetOnWrong: true
      onWrongDelay: 1
      differentFields:
        - {differentField: Top0, secondDifferentField: Top1, onGuessEventFirst: [{eventTotrigger: {on: /Guessed, call: SetActive, with: true}}]}
    children:
      - {name: Stack, repeat: 3, step: [2, 0], children: [{name: Top$i, SpriteRenderer: {sprite: shapes/tile}}]}
  - {name: Guessed, active: false})");
  player.WaitFor("Top2");
  player.Tap("Top2");
  player.Wait(0.5f);
  EXPECT_TRUE(CameraController::Instance()->IsBlockerActive()) << "the reset still waits";
  // Goes around the blocker, so it tests that the puzzle itself refuses the tap.
  Find<EventTrigger>("Top0")->pointerDown.Invoke();
  player.Wait(0.1f);
  EXPECT_FALSE(IsShown("Guessed")) << "taps stay shut until the reset is over";
  // Brings the time since the wrong tap to about 1.2 seconds, past the onWrongDelay of 1.
  player.Wait(0.6f);
  EXPECT_FALSE(CameraController::Instance()->IsBlockerActive());
  player.Tap("Top0");
  player.Wait(0.1f);
  EXPECT_TRUE(IsShown("Guessed"));
}

TEST(OddTiles, ACellSpeaksForTheLayerItWasWiredOn) {
  Player player = Player::InYaml(R"(
  - use: kit/puzzle_camera
  - name: Board
    TqBClassic02:
      fieldContainer: .
      differentFields:
        - {differentField: Top0, secondDifferentField: Top1, onWrongEvent: {eventTotrigger: [{on: /First, call: SetActive, with: true}]}}
        - {differentField: Low0, secondDifferentField: Low1, onWrongEvent: {eventTotrigger: [{on: /Second, call: SetActive, with: true}]}}
    children:
      - {name: Stack, repeat: 3, step: [2, 0], children: [{name: $it$i, each: [Low, Top], as: k, SpriteRenderer: {sprite: shapes/tile}}]}
  - {name: $it, each: [First, Second], active: false})");
  TapPair(player, "Top0", "Top1");
  player.WaitFor("Low2");
  player.Tap("Low2");
  player.Wait(0.1f);
  EXPECT_TRUE(IsShown("Second") && !IsShown("First")) << "a later cell answers for the layer in play";
  // Top2 belongs to the layer that is already solved, so its handler has to be called directly.
  Find<EventTrigger>("Top2")->pointerDown.Invoke();
  player.Wait(0.1f);
  EXPECT_TRUE(IsShown("First")) << "a first-layer cell answers for the first layer, also when the tap is refused";
}

}  // namespace
}  // namespace game
