/*
 * Plays the jigsaw through simulated taps, drags and presses, then reads back the position, angle,
 * draw order and collider of the parts. The fixture loads the village_jigsaw scene and reaches its
 * parts and targets by index, with helpers that turn or drop a part and wait for it to settle. The
 * later tests build small scenes from YAML, so that a single setting, such as a missing target or
 * table, decides the outcome. Checks read the state after the waits, as a reading taken sooner
 * could catch a part on its way.
 */
#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/puzzles/jigsaw/tq_jigsaw_minigame.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// `player` is declared last, yet its initialiser runs before the constructor's body, so Begin
// already has an open scene to start.
class Jigsaw : public testing::Test {
 protected:
  Jigsaw() { Begin(player); }

  static Ref<Object> Part(int index) { return FindObject(fmt::format("Part{}", index)); }
  static Ref<Object> Home(int index) { return FindObject(fmt::format("Home{}", index)); }
  static int Order(int index) { return Part(index)->Get<SpriteRenderer>()->order; }
  // Being fixed is read from the collider: a part that has found its place has it switched off and
  // takes no more taps or drags.
  static bool IsFixed(int index) { return !Part(index)->Get<Collider>()->Enabled(); }

  // A tap turns a part by a quarter, from 0 to 270 for example. The wait leaves the turn time to
  // end, so that callers read the final angle.
  void Turn(int index) {
    player.Tap(Part(index));
    player.Wait(0.4f);
  }

  void Drop(int index, const Target& where) {
    player.Drag(Part(index), where);
    player.Wait(0.4f);
  }

  Player player = Player::In("village_jigsaw");
};

TEST_F(Jigsaw, TurningAndDroppingEveryPartWins) {
  for (int i = 0; i < 6; ++i) {
    if (i == 2) player.Screenshot("village_jigsaw");
    EXPECT_FALSE(TheMinigame()->Finished());
    // Three quarter turns are the most any start can need: 270 goes to 180, 90 and 0. The limit
    // also ends the loop if the angle never reads exactly 0.
    for (int taps = 0; taps < 3 && Part(i)->Angles().z != 0; ++taps) Turn(i);
    // The drop misses the target by 0.4 across and 0.3 down, half a unit in all, so the exact
    // equality below holds only if the part snaps into place.
    Drop(i, Target::AtWorld(Home(i)->Position() + Vec3(0.4f, -0.3f, 0)));
    EXPECT_EQ(Part(i)->Position(), Home(i)->Position());
  }
  player.Screenshot("village_jigsaw-done");
  player.WaitUntil(MinigameWon);
}

// Each part first meets one condition and not the other: part 0 is upright but over the target of
// part 5, and part 1 is over its own target but still turned. The one turn that brings part 1
// upright then fixes it without another drop.
TEST_F(Jigsaw, APartIsFixedOnlyUprightOnItsOwnTargetAndThenLiesUnderTheRest) {
  Drop(0, Home(5));
  Drop(1, Home(1));
  EXPECT_FALSE(IsFixed(0) || IsFixed(1));
  EXPECT_EQ(Part(1)->LocalScale(), Vec3(1));
  Turn(1);
  EXPECT_TRUE(IsFixed(1));
  for (const int other : {0, 2, 3, 4, 5}) EXPECT_LT(Order(1), Order(other));
}

// Part 0 is dropped over part 5 and then tapped there. It is part 0 that turns, so the part drawn
// on top also takes the tap.
TEST_F(Jigsaw, ThePartTouchedLastIsOnTopAndNoneLeavesTheTable) {
  Drop(0, Part(5));
  EXPECT_GT(Order(0), Order(5));
  Turn(0);
  EXPECT_EQ(Part(0)->Angles().z, 270);

  // The pointer goes far to the right, and it is the right edge of the part, not its middle, that
  // must stay within 5.5.
  Drop(0, Target::AtPixel({1279, 360}));
  EXPECT_LE(Part(0)->Get<Collider>()->WorldBounds().max.x, 5.5f);
}

// While a part is held the camera may not move. Escape pauses in the middle of the press, and from
// then on the part must ignore the pointer, even when it is released over the right target. The
// angle of 0 shows that the long press did not count as a tap.
TEST_F(Jigsaw, ALongPressDoesNotTurnAndAPauseLetsGo) {
  player.Press(Part(2));
  player.Wait(0.5f);
  EXPECT_FALSE(CameraController::cameraPermission->canMove);
  player.PressKey(Key::escape);
  player.Step();
  const Vec3 leftAt = Part(2)->Position();
  player.MoveTo(Home(2));
  player.Release();
  EXPECT_EQ(Part(2)->Position(), leftAt);
  EXPECT_EQ(Part(2)->Angles().z, 0);
  EXPECT_TRUE(CameraController::cameraPermission->canMove && !IsFixed(2));
}

TEST(LockedJigsaw, WaitsToBeActivatedAndKeepsAPartWhereTheFingerTookIt) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Part, SpriteRenderer: {sprite: shapes/square}, BoxCollider: {}, TqJigsawPart: {useOffset: true, scaleAnimation: false}}
  - {name: Table, position: [0, 0, 1], BoxCollider: {size: [8, 4]}}
  - name: Start
    position: [0, 3]
    BoxCollider: {}
    TqJigsawMinigame: {playableFromStart: false, draggableArea: Table, partsList: [{jigsawPart: Part, correctPlaceCollider: .}]}
    EventTrigger: {pointerClick: {call: TqJigsawMinigame.ActivateMinigame}}
)",
                                 {.bare = true});
  EXPECT_FALSE(player.CanTap("Part"));
  player.Tap("Start");
  // The part is taken 0.4 to the right of its middle and let go at x 2.4. With `useOffset` that
  // distance is kept, so the middle ends at 2.4 - 0.4 = 2.
  player.Drag(Target::AtWorld({0.4f, 0, 0}), Target::AtWorld({2.4f, 1, 0}));
  EXPECT_TRUE(Near(Vec2(FindObject("Part")->Position()), {2, 1}, 0.02f));
}

TEST(OddPartJigsaw, APartWithoutATargetTurnsButIsNeverFixedAndKeepsTheFinishAway) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Table, position: [0, 0, 1], BoxCollider: {size: [8, 4]}}
  - {name: Home, position: [-2, 1.5], BoxCollider: {}}
  - {name: Part, repeat: 2, step: [4, 0], position: [-2, -1], SpriteRenderer: {sprite: shapes/square}, BoxCollider: {}, TqJigsawPart: {scaleAnimation: false}}
  - name: Jigsaw
    AnimationEditor: {}
    TqJigsawMinigame:
      draggableArea: Table
      partsList: [{jigsawPart: Part0, correctPlaceCollider: Home}, {jigsawPart: Part1}]
      onFinishEventsList: [{delayEvent: {call: AnimationEditor.Log, with: finished}}]
)",
                                 {.bare = true});
  player.Tap("Part1");
  player.Wait(0.4f);
  EXPECT_EQ(FindObject("Part1")->Angles().z, 270);
  // Three more quarter turns, from 270 to 180, 90 and 0, bring the part upright, so that its angle
  // cannot be what keeps it from being fixed.
  for (int taps = 0; taps < 3; ++taps) {
    player.Tap("Part1");
    player.Wait(0.4f);
  }
  player.Drag("Part1", "Home");
  player.Wait(0.4f);
  EXPECT_TRUE(FindObject("Part1")->Get<Collider>()->Enabled()) << "upright over a target that is not its own";

  player.Drag("Part0", "Home");
  player.Wait(0.4f);
  EXPECT_EQ(FindObject("Part0")->Position(), FindObject("Home")->Position());
  EXPECT_FALSE(FindObject("Part0")->Get<Collider>()->Enabled());
  player.Wait(1);
  EXPECT_FALSE(Logged("finished"));
  // Finishing by hand shows that the event does reach the log, which gives meaning to its absence
  // just above.
  Find<TqJigsawMinigame>("Jigsaw")->FinishMinigame();
  player.Step(2);
  EXPECT_TRUE(Logged("finished"));
}

// Taking every pair in turn and exchanging it when the earlier order is greater explains both
// results. A and B at 3 stay as they are, and B, the last, is on top. With C at 1, A and C change
// places, which gives C, B, A and puts A on top; a stable sort would have left B there.
TEST(StackedJigsaw, PartsOfEqualOrderAreStackedAsTheExchangeOfEveryPairLeavesThem) {
  struct Case {
    std::vector<int> orders;
    /// Which of the parts, listed A, B and C, ends on top.
    const char* top;
  };
  for (const auto& [orders, top] : {Case{{3, 3}, "B"}, Case{{3, 3, 1}, "A"}}) {
    std::string parts, records;
    for (size_t i = 0; i < orders.size(); ++i) {
      const char name = static_cast<char>('A' + i);
      parts += fmt::format(
          "  - {{name: {}, position: [{}, 0], SpriteRenderer: {{sprite: shapes/square, order: {}}}, BoxCollider: {{}}, "
          "TqJigsawPart: {{}}}}\n",
          name, 2 * i, orders[i]);
      records += fmt::format("{{jigsawPart: {}, correctPlaceCollider: Home}}, ", name);
    }
    Player player = Player::InYaml(parts + fmt::format(R"(
  - {{name: Home, position: [0, 3], BoxCollider: {{}}}}
  - {{name: Jigsaw, TqJigsawMinigame: {{partsList: [{}]}}}}
)",
                                                       records),
                                   {.bare = true});
    SCOPED_TRACE(top);
    const auto depth = [](std::string_view name) { return FindObject(name)->LocalPosition().z; };
    for (const char* other : {"A", "B", "C"}) {
      // A smaller local z lies nearer the viewer. The case with two parts has no C, hence the
      // lookup before the comparison.
      if (other != std::string_view(top) && FindObject(other)) EXPECT_LT(depth(top), depth(other)) << other;
    }
  }
}

/// A part on a board that may have no table, or one of no size.
Player Loose(const std::string& part, const std::string& table) {
  // The table becomes the draggable area only if its text has a collider; otherwise the area is
  // null. The board is turned by 40 degrees so that depth in the world and depth on the board
  // differ, which a move in the wrong space would reveal.
  return Player::InYaml(fmt::format(R"(
  - use: kit/camera
  - {{name: Board, rotation: [0, 40, 0], children: [{{name: Part, position: [0, 0, 0.5], SpriteRenderer: {{sprite: shapes/square}}, {}, TqJigsawPart: {{scaleAnimation: false}}}}]}}
  - {{name: Table, {}}}
  - {{name: Home, position: [0, 3], BoxCollider: {{}}}}
  - {{name: Jigsaw, TqJigsawMinigame: {{draggableArea: {}, partsList: [{{jigsawPart: Board/Part, correctPlaceCollider: Home}}]}}}}
)",
                                    part, table, table.find("BoxCollider") == std::string::npos ? "null" : "Table"),
                        {.bare = true});
}

TEST(LooseJigsaw, APartIsKeptWithinTheTableAsItsEdgesMeetItsLimits) {
  struct Case {
    const char *table, *part;
    Vec2 dropAt;
    /// Where the middle, or with `leftEdge` the left edge, of the part comes to rest.
    Vec2 restsAt;
    bool leftEdge = false;
  };
  const Case cases[] = {
      // Wider than the table: pushed left off the right limit, then right off the left one.
      {"position: [0, 0, 1], BoxCollider: {size: [2, 2]}", "BoxCollider: {size: [3, 1]}", {1, 0}, {-1, 0}, true},
      // No table, or one of no size: all limits are 0, or the table's middle.
      {"position: [0, 0, 1]", "BoxCollider: {size: [1, 1]}", {3, 2}, {0, 0}},
      {"position: [2, 1, 1], BoxCollider: {size: [0, 0]}", "BoxCollider: {size: [1, 1]}", {4, -2}, {2, 1}},
  };
  for (const auto& [table, part, dropAt, restsAt, leftEdge] : cases) {
    SCOPED_TRACE(table);
    Player player = Loose(part, table);
    player.Step(2);
    const Ref<Object> piece = FindObject("Board/Part");
    const float depth = piece->LocalPosition().z;
    player.Press(piece);
    player.MoveTo(Target::AtWorld(WithZ(dropAt, 0)));
    player.Step(2);
    EXPECT_NEAR(piece->LocalPosition().z, depth, 0.001f) << "the part keeps its depth under its tilted board";
    player.Release();
    player.Step();
    const Rect bounds = piece->Get<Collider>()->WorldBounds();
    // The part cannot meet both limits, so the one applied last decides: its left edge rests on
    // the table's left edge at -1, and its right edge sticks out.
    if (leftEdge) EXPECT_NEAR(bounds.min.x, restsAt.x, 0.001f);
    // When both limits are the same point, an edge of the part comes to rest there rather than its
    // middle, so the middle may be off by up to one width.
    if (!leftEdge) EXPECT_TRUE(Near(bounds.Center(), restsAt, bounds.Width())) << bounds.Center().x;
  }
  // Only the case without a collider passes a null area. The message is looked for after the loop,
  // when the player of that case is gone.
  EXPECT_TRUE(Logged("Jigsaw draggable area is null!"));
}

}  // namespace
}  // namespace game
