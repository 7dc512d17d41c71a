/*
 * Covers a traced path and several puzzles where pieces are matched by tapping. Whole minigames
 * are loaded by name, while the narrower rules run on small boards written out in YAML, whose
 * pointer events call the component directly. The waits matter: the matching puzzles fade, move or
 * judge pieces over time, so a test either lets that finish or taps again before it has. Results
 * are read from sprites, visibility and whether a piece still takes taps.
 */
#include "engine/render/sprite_renderer.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// Leaves the pointer pressed at the last corner, so that the caller can look at the trail, go on
// dragging or release.
void Trace(Player& player, const std::vector<Vec2>& corners) {
  player.Press("Start");
  for (const Vec2 corner : corners) player.MoveTo(Target::AtWorld(WithZ(corner, 0)), 12);
  player.Step(3);
}

bool IsLit(const char* dot) { return Find<SpriteRenderer>(dot)->Enabled(); }

TEST(FireflyTrail, OnlyADragThatKeepsToThePathArrives) {
  Player player = Player::In("firefly_trail");
  Begin(player);
  Trace(player, {{4, 1.9f}, {4, 0}, {2, 0}});
  player.Screenshot("firefly_trail");
  EXPECT_TRUE(IsLit("Dot0") && IsLit("Dot5") && !IsLit("Dot6"));
  // This goes straight from the middle of the trail to Home. Releasing there must not win, since
  // dots 6 and later were never passed, and the lit dots have to go dark again.
  player.MoveTo("Home", 12);
  player.Release();
  player.Wait(0.2f);
  EXPECT_FALSE(IsLit("Dot0") || TheMinigame()->Finished());

  Trace(player, {{4, 1.9f}, {4, 0}, {-4, 0}, {-4, -1.9f}, {4, -1.9f}});
  player.Release();
  player.WaitUntil(MinigameWon);
  EXPECT_TRUE(IsLit("Dot12"));
}

TEST(FeedingTime, AWrongDishIsTakenUntilItsAnimalIsSentBack) {
  Player player = Player::In("feeding_time");
  Begin(player);
  // Rabbit is put at the wrong Dish0 and stays there puzzled. Dog then finds that dish taken, so
  // it remains chosen, and while it is chosen Rabbit cannot be tapped.
  TapEach(player, {"Rabbit", "Dish0", "Mouse", "Dish3", "Dog", "Dish0"}, 0.7f);
  player.Screenshot("feeding_time");
  EXPECT_TRUE(IsShown("Rabbit/Figure/Puzzled") && IsShown("Dog/Chosen") && !player.CanTap("Rabbit"));
  // The tap on Dog lets go of it. With no animal chosen, a tap on the taken dish sends Rabbit back
  // to its starting place.
  TapEach(player, {"Dog", "Dish0"}, 0.7f);
  EXPECT_EQ(FindObject("Rabbit/Figure")->LocalPosition(), Vec3(0));
  TapEach(player, {"Dog", "Dish0", "Rabbit", "Dish2", "Monkey"}, 0.7f);
  EXPECT_FALSE(TheMinigame()->Finished());
  player.Tap("Dish1");
  player.WaitUntil(MinigameWon);
}

TEST(PartConnection, EitherPartOfAPairCanBeTakenButOnlyOneAtATime) {
  Player player = Player::InYaml(R"(
    - use: kit/puzzle_camera
    - name: Joints
      TqPartConnection: {parts: [{part1: First, part2: Second, onWrongConnectEvent: [{call: TqPartConnection.WinCheck}]}]}
      children:
        - {name: $it, each: [First, Second], step: [2, 0], BoxCollider: {size: 1},
           EventTrigger: {pointerDown: {on: .., call: TqPartConnection.SelectPart, with: .}}}
        - {name: $it, each: [Here, There], position: [0, -2], step: [2, 0], BoxCollider: {size: 1},
           EventTrigger: {pointerDown: {on: .., call: TqPartConnection.ConnectPart, with: .}}})",
                                 {.bare = true});
  // After this run First takes taps and Second does not. The block is not lasting: selecting First
  // and connecting it once more opens Second again.
  TapEach(player, {"Second", "Here", "First", "There"}, 0.2f);
  EXPECT_TRUE(player.CanTap("First") && !player.CanTap("Second"));
  TapEach(player, {"First", "Here"}, 0.2f);
  EXPECT_TRUE(player.CanTap("Second"));
}

TEST(ThreeOfAKind, APieceTakenAgainCountsAndTapsStayOpenDuringAVerdict) {
  Player player = Player::In("three_of_a_kind");
  Begin(player);
  // A group of three is found by three picks, not by three different pieces: Fruit0, Fruit1 and
  // Fruit0 again make Fruit2 vanish too, though it was never tapped.
  TapEach(player, {"Fruit0", "Fruit1", "Fruit0"}, 0.7f);
  player.Wait(0.5f);
  EXPECT_FALSE(IsShown("Fruit0") || IsShown("Fruit1") || IsShown("Fruit2"));

  // The last tool is picked while the wrong bird waits for its verdict: the tools are found all the same.
  TapEach(player, {"Tool0", "Tool1", "Bird0", "Tool2"}, 0.1f);
  player.Screenshot("three_of_a_kind");
  player.Wait(1);
  EXPECT_FALSE(IsShown("Tool0") || IsShown("Tool2"));
  // The wrong bird must lose its ring as well, or it would look picked when its own group starts
  // below.
  EXPECT_EQ(Find<SpriteRenderer>("Bird0/Ring")->Alpha(), 0);

  for (const char* group : {"Bird", "Flower"}) {
    EXPECT_FALSE(TheMinigame()->Finished());
    for (int i = 0; i < 3; ++i) player.Tap(fmt::format("{}{}", group, i));
    player.Wait(0.9f);
    EXPECT_FALSE(IsShown(fmt::format("{}0", group)));
  }
  player.WaitUntil(MinigameWon);
}

TEST(GroupSelection, WithoutAClipAFoundGroupFadesAndTakesNoTaps) {
  Player player = Player::InYaml(R"(
    - use: kit/puzzle_camera
    - name: Groups
      TqGroupSelectionCheck: {groups: [{groupElements: [Piece*]}]}
      children:
        - {name: Piece, repeat: 2, step: [2, 0], BoxCollider: {size: 1}, SpriteRenderer: {sprite: shapes/circle},
           TqSpriteFader: {fadeOutDuration: 0.1},
           EventTrigger: {pointerDown: {on: .., call: TqGroupSelectionCheck.SelectPiece, with: .}}})",
                                 {.bare = true});
  // Two pieces make up the group, so the second tap completes it. The long wait covers the fade of
  // 0.1 and whatever passes before it starts.
  TapEach(player, {"Piece0", "Piece1"}, 0.8f);
  EXPECT_FALSE(player.CanTap("Piece0") || player.CanTap("Piece1"));
  EXPECT_EQ(Find<SpriteRenderer>("Piece0")->Alpha(), 0);
}

TEST(GroupSelection, EveryPickButARepeatOfTheLastCounts) {
  Player player = Player::InYaml(R"(
    - use: kit/puzzle_camera
    - name: Groups
      TqGroupSelectionCheck: {groups: [{groupElements: [Piece*]}]}
      children:
        - {name: Piece, repeat: 3, step: [2, 0], BoxCollider: {size: 1}, SpriteRenderer: {sprite: shapes/circle},
           TqSpriteFader: {fadeOutDuration: 0.1},
           EventTrigger: {pointerDown: {on: .., call: TqGroupSelectionCheck.SelectPiece, with: .}},
           children: [{name: Ring, SpriteRenderer: {sprite: shapes/circle, color: "#ffffff00"}, TqSpriteFader: {fadeInDuration: 0.1, fadeOutDuration: 0.1}}]}
    - {name: Clear, position: [0, 2], BoxCollider: {size: 1}, EventTrigger: {pointerDown: {on: /Groups, call: TqGroupSelectionCheck.DeselectAll}}})",
                                 {.bare = true});
  // The group needs three picks. Piece0 counts once despite its two taps and Piece1 makes two, so
  // nothing is found yet. If the repeat counted, Piece1 would already complete the group and
  // Piece0 could not be tapped below.
  TapEach(player, {"Piece0", "Piece0", "Piece1", "Clear"}, 0.3f);
  player.Wait(0.5f);
  EXPECT_EQ(Find<SpriteRenderer>("Piece0/Ring")->Alpha(), 0);
  EXPECT_TRUE(player.CanTap("Piece0")) << "the same piece twice in a row counts once";
  // Clear took away the ring but not the picks: Piece0 and Piece1 still count as two, and this tap
  // is the third. The ring is checked before the longer wait, because finding the group then fades
  // the pieces.
  TapEach(player, {"Piece0"}, 0.3f);
  EXPECT_EQ(Find<SpriteRenderer>("Piece0/Ring")->Alpha(), 1);
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanTap("Piece0") || player.CanTap("Piece2")) << "the first piece again completes the group";
}

}  // namespace
}  // namespace game
