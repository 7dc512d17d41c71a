/*
 * Checks the parts from which puzzles are put together: conditions, states, sequences, counters,
 * drawing order, followers, tilting shelves, path search and matrices. Two whole rooms,
 * riddle_room and tilting_shelves, are played to the end by a simulated player. The parts on their
 * own run in small YAML scenes, where handlers write log lines and the tests count them, so a
 * handler that runs twice is noticed as well as one that does not run. Path search and matrices
 * need no scene and are called directly.
 */
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/logic/counters.h"
#include "minigames/framework/logic/tq_if_else.h"
#include "minigames/framework/logic/tq_variable.h"
#include "minigames/framework/paths/tq_matrix.h"
#include "minigames/framework/paths/tq_path_finder.h"
#include "minigames/framework/props/tilting_room.h"
#include "support/log_watch.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The rest after each tap lets the animation or turn that it started come to its end, so the next
// tap meets a settled scene.
void TapAndRest(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    player.Tap(name);
    player.Wait(0.5f);
  }
}

TEST(RiddleRoom, TheChestOpensOnlyWhileAllThreeRiddlesAreSolved) {
  Player player = Player::In("riddle_room");
  Begin(player);
  player.Screenshot("riddle_room");
  TapAndRest(player, {"Web0", "Web2"});
  EXPECT_FALSE(IsShown("Lamp0/Light"));
  // The third web completes the first riddle, whatever the order. The candles, however, are lit in
  // the wrong order, which brings the cat and puts the flames out.
  TapAndRest(player, {"Web1", "Small", "Tall", "Middle"});
  EXPECT_TRUE(IsShown("Lamp0/Light") && IsShown("Cat") && !IsShown("Small/Flame"));

  // The candles now follow the right order, and the dials need two and three taps.
  TapAndRest(player, {"Small", "Middle", "Tall", "Dial0", "Dial0", "Dial1", "Dial1", "Dial1"});
  EXPECT_TRUE(IsShown("Lamp1/Light") && IsShown("Lamp2/Light"));
  player.Screenshot("riddle_room-lit");
  // One tap too many on the dial takes the solution back, and the chest must then refuse although
  // everything had been solved before.
  TapAndRest(player, {"Dial1", "Chest"});
  EXPECT_FALSE(IsShown("Lamp2/Light") || IsShown("Key"));
  EXPECT_EQ(FindObject("Chest")->Position(), Vec3(0, -1.9f, 0)) << "it has shaken, and is back";

  // Three more taps complete a round of four, so the dial stands again where it was when the
  // riddle was solved.
  TapAndRest(player, {"Dial1", "Dial1", "Dial1", "Chest"});
  EXPECT_FALSE(player.CanTap("Dial1")) << "the riddles are closed while the key flies";
  player.WaitUntil(MinigameWon);
  EXPECT_TRUE(Near(FindObject("Glimmer")->Position(), {0, 0.4f, 0}, 0.01f));
}

TEST(Conditions, TakeTheFirstThatHoldsAndSkipANestedChainWithoutIfs) {
  Player player = Player::InYaml(R"(
  - name: Logic
    AnimationEditor: {}
    TqVariable: {states: [{stateName: door}, {stateName: DOOR, isActive: true}, {stateName: lamp, isActive: true}]}
    TqIfElse:
      statements:
        - ifStatements:
            - variable: .
              stateName: Door
              eventsToTrigger: [{call: AnimationEditor.Log, with: took door}]
              nextStatement: {elseStatement: {eventsToTrigger: [{call: AnimationEditor.Log, with: took nested}]}}
            - {variable: ., stateName: lamp, eventsToTrigger: [{call: AnimationEditor.Log, with: took lamp}]}
        - elseStatement: {eventsToTrigger: [{call: AnimationEditor.Log, with: took else}]}
)",
                                 {.bare = true});
  // Names are compared without regard to case, and the first match counts: "Door" finds the
  // inactive "door" and not the active "DOOR" behind it. The first check therefore falls through
  // to the lamp.
  TqIfElse& logic = *Find<TqIfElse>("Logic");
  logic.CheckStatement(0);
  // Switches on "door", again the first match, so the next check of set 0 takes the door branch.
  // It holds a nested chain with an else but no ifs, which is passed over.
  Find<TqVariable>("Logic")->EnableState("DOOR");
  // Set 1 has no ifs and goes straight to its else. The indices 2 and -1 lie outside the list and
  // are reported, one line for each.
  for (const int index : {0, 1, 2, -1}) logic.CheckStatement(index);
  player.Step(2);
  const std::map<std::string, int> expected{
      {"took lamp", 1}, {"took door", 1}, {"took nested", 0}, {"took else", 1}, {"Set index doesn't exist!", 2}};
  for (const auto& [line, times] : expected) EXPECT_EQ(TimesLogged(line), times) << line;
}

TEST(StatesAndSequences, CountAHiddenParentsChildAsOffAndFinishAgainAtTheEnd) {
  Player player = Player::InYaml(R"(
  - {name: Box, active: false, children: [{name: Toy}]}
  - {name: Bell, repeat: 2, Animator: {}}
  - name: Logic
    AnimationEditor: {}
    TqStates:
      listOfObjects: [Toy]
      checkIfObjectsAreEnabled: true
      checkIfObjectsAreDisabled: true
      checkIfObjectsAreVisible: true
      ifAllObjectsAreEnabled: [{call: AnimationEditor.Log, with: all on}]
      ifAllObjectsAreDisabled: [{call: AnimationEditor.Log, with: all off}]
      ifAllObjectsAreInvisible: [{call: AnimationEditor.Log, with: all unseen}]
    TqSequence:
      sequenceList: [Bell*]
      onFinish: [{call: AnimationEditor.Log, with: rung}]
      onWrong: [{call: AnimationEditor.Log, with: wrong}]
    TqVariable:
      onEnableObject:
        - {call: TqStates.ChenkObjectsState}
        - {repeat: 3, item: {call: TqSequence.TurnOnNextInsequence, with: ring}}
        - {call: TqSequence.SequenceCheck, with: Bell0}
  - name: Later
    active: false
    TqVariable:
      onEnableObject:
        - {repeat: 4, item: {on: Logic, call: TqSequence.TurnOnNextInsequence, with: ring}}
        - {each: [0, 1, 1], item: {on: Logic, call: TqSequence.SequenceCheck, with: Bell$it}}
)",
                                 {.bare = true});
  player.Step(2);
  // Toy's own flag is on and just its parent is off, which still has to count as disabled.
  EXPECT_TRUE(Logged("all off") && !Logged("all on") && !Logged("all unseen"));
  EXPECT_EQ(TimesLogged("wrong"), 1) << "nothing is expected before the first frame";
  // There are two bells, so the third of the three calls is the one past the end.
  EXPECT_EQ(TimesLogged("rung"), 1) << "the step past the end";

  // The four steps pass two bells and then go past the end twice, which adds 2. The picks Bell0,
  // Bell1, Bell1 finish at the second and again at the repeated third, which adds 2 more: 1 + 2 +
  // 2 = 5.
  Find<TqVariable>("Later")->Owner().SetActive(true);
  player.Step(2);
  EXPECT_EQ(TimesLogged("rung"), 5) << "the first frame started both over: twice past the end, twice at the last pick";
  EXPECT_EQ(TimesLogged("wrong"), 1);
}

TEST(Counters, KeepToTheirLimitsAndCalculateOnceTheFingerLifts) {
  Player player = Player::InYaml(R"(
  - name: Counter
    AnimationEditor: {}
    TqCounterExtended: {startingCounterValue: 5, OnCounterComplete: [{call: AnimationEditor.Log, with: complete}]}
    TqCounterOperations: {pair: {slot_1: ., slot_2: Two, operation: DIVIDE}, onChangeValueEvents: [{call: AnimationEditor.Log, with: changed}]}
  - {name: Two, TqCounterExtended: {startingCounterValue: 2}}
)",
                                 {.bare = true});
  using Counter = TqCounterExtended;
  Counter& counter = *Find<Counter>("Counter");
  // The starting value 5 is also the upper limit. Taking 9 from 5 stops at 0, and the unclamped
  // call goes on to -2. A clamped decrease from there changes nothing and does not jump back to 0.
  // Adding 9 to -2 would give 7 and is cut to 5.
  const std::vector<std::tuple<void (Counter::*)(int), int, int>> steps{
      {&Counter::DecreseCounterForAmmount, 9, 0},
      {&Counter::DecreseCounterForAmmountUnclamped, 2, -2},
      {&Counter::DecreseCounterForAmmount, 1, -2},
      {&Counter::IncreseCounterForAmmout, 9, 5},
      {&Counter::DecreseCounterForAmmount, 4, 1}};
  for (const auto& [operation, amount, value] : steps) {
    (counter.*operation)(amount);
    EXPECT_EQ(counter.currentCounterValue, value);
  }
  // Takes the counter from 1 to 0 and then tries to go lower.
  for (int i = 0; i < 2; ++i) counter.DecreseCounter();

  player.Press(Target::AtPixel({9, 9}));
  // Both requests are made while the finger is down, so they have to wait and come to a single
  // calculation.
  for (int i = 0; i < 2; ++i) Find<TqCounterOperations>("Counter")->Calcuate();
  player.Step(5);
  // Changes the value after the requests were made. The result 7 / 2 = 3.5 shows that the slots
  // are read when the finger lifts and not when the calculation is asked for.
  counter.IncreseCounterForAmmountUnclamped(7);
  player.Release();
  player.Step(3);
  EXPECT_EQ(Find<TqCounterOperations>("Counter")->result, 3.5f);
  EXPECT_EQ(TimesLogged("changed"), 1);
  // The counter comes down to 0 more than once in this test, but completion is announced a single
  // time.
  EXPECT_EQ(TimesLogged("complete"), 1);
}

TEST(DrawingOrder, AResetLeavesAloneAChildThatWasInactiveAtTheStart) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Tray
    SpriteRenderer: {sprite: shapes/square, order: 1}
    BoxCollider: {}
    Tq_OrderInLayerControl: {setChildrensOrderInLayer: true}
    EventTrigger:
      pointerDown: [{call: Tq_OrderInLayerControl.IncreseOrderInLayer, with: 5}]
      pointerUp: [{call: Tq_OrderInLayerControl.ResetOrderInLayer}]
    children: [{name: Hidden, active: false, SpriteRenderer: {order: 2}}, {name: Cup, SpriteRenderer: {order: 3}}]
)",
                                 {.bare = true});
  // One tap raises the orders by 5 and resets them again: Tray goes from 1 to 6 and back, Cup from
  // 3 to 8 and back. Hidden is raised from 2 to 7 and stays there, because the reset passes it
  // over.
  player.Tap("Tray");
  for (const auto& [name, order] : std::map<std::string, int>{{"Tray", 1}, {"Hidden", 7}, {"Cup", 3}}) {
    EXPECT_EQ(Find<SpriteRenderer>(name)->order, order) << name;
  }
}

TEST(Followers, KeepTheirSideOfATargetThatFollowsThePointer) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Leader, position: [2, 0]}
  - {name: Follower, TqFollowObject: {objectToFollow: Leader, followCursor: true, addOffset: true, offset: [1, 0]}}
)",
                                 {.bare = true});
  player.Tap(Target::AtWorld({4, 1, 0}));
  // The follower starts 2 to the left of its leader and the offset adds 1 to that distance, so
  // with the pointer at x = 4 it ends at 4 - 3 = 1.
  EXPECT_TRUE(Near(FindObject("Follower")->Position(), {1, 1, 0}, 0.01f));
}

TEST(TiltingShelves, TheOrangeRollsIntoTheBasket) {
  Player player = Player::In("tilting_shelves");
  Begin(player);
  player.Screenshot("tilting_shelves");
  EXPECT_NEAR(FindObject("Orange")->Position().y, 1.86f, 0.05f) << "the camera's blocker has not pushed it";
  player.Tap("UpperLever");
  // Leaves the orange time to roll as far as it can, so that the check below shows that one lever
  // is not enough.
  player.Wait(6);
  EXPECT_FALSE(TheMinigame()->Finished());
  player.Tap("LowerLever");
  player.WaitUntil(MinigameWon);
}

TEST(TiltingShelves, ALeverRocksOutAndBackAndAnInterruptedStepDoesNotCount) {
  Player player = Player::In("tilting_shelves");
  Begin(player);
  // There is no rest after this tap, so the first one in the loop interrupts its step. The two
  // together give 7 degrees and not 14.
  player.Tap("LowerLever");
  // Two steps out, two steps back, then out again: the direction turns at 14 and at 0. The pin is
  // white just in the level position.
  for (const float angle : {7.f, 14.f, 7.f, 0.f, 7.f, 14.f}) {
    TapAndRest(player, {"LowerLever"});
    EXPECT_EQ(FindObject("Lower/Shelf")->Angles().z, angle);
    EXPECT_EQ(Find<SpriteRenderer>("Lower/Shelf/Pin")->color == Color::kWhite, angle == 0);
  }
  // With the way back barred, the shelf stays at its outer end, where the tap before would have
  // turned it round.
  Find<TiltingRoom>("Lower")->tiltingLeavers[0].canRotateBack = false;
  TapAndRest(player, {"LowerLever"});
  EXPECT_EQ(FindObject("Lower/Shelf")->Angles().z, 14);
}

TEST(TurnsThatTakeNoTime, EndWithinTheCallAndMoveNothingWhenTheyTurnByNothing) {
  Player player = Player::InYaml(R"(
  - {name: Board, TiltingRoom: {tiltingLeavers: [{leaverID: 1, tiltingObject: Board, rotationSpeed: 10}]}}
  - name: Dial
    active: false
    TqRotate: {rotationStep: 90, finalAngle: 90}
    TqVariable: {onEnableObject: [{call: TqRotate.Rotate}]}
)",
                                 {.bare = true});
  Find<TqVariable>("Dial")->Owner().SetActive(true);
  // Read without a step in between, so the turn must have finished inside the call that switched
  // Dial on.
  EXPECT_TRUE(Logged("Rotate finish for Dial"));

  // Starts from a tilt of 30 so that a lever that wrongly sets the angle to 0 would be noticed.
  FindObject("Board")->SetLocalAngles({0, 0, 30});
  Find<TiltingRoom>("Board")->UseLeaver(1);
  player.Step(2);
  EXPECT_EQ(FindObject("Board")->Angles().z, 30) << "a step of no angle leaves the board where it is";
}

/// Three by three, numbered row by row; each lists its neighbours right, down, left, up.
std::vector<TqNode> Grid(std::initializer_list<int> locked) {
  std::vector<TqNode> nodes;
  for (int i = 0; i < 9; ++i) {
    TqNode& node = nodes.emplace_back(TqNode{.Position = {i % 3, i / 3, 0}, .isLocked = Contains(locked, i)});
    // Locked nodes are listed as neighbours too; passing them by is left to the search. The centre
    // 4 gets 5, 7, 3, 1, and the corner 0 gets 1 and 3.
    for (const auto& [exists, next] :
         {std::pair(i % 3 < 2, i + 1), {i < 6, i + 3}, {i % 3 > 0, i - 1}, {i >= 3, i - 3}}) {
      if (exists) node.neighbours.push_back(next);
    }
  }
  return nodes;
}

TEST(PathFinding, GoesRoundLocksOrListsWhatItCanReach) {
  // With 1 and 4 locked, the way from 0 to 2 leads right round the grid. With 5 and 7 locked, 8 is
  // cut off.
  std::vector<TqNode> detour = Grid({1, 4}), walledOff = Grid({5, 7});
  // Searching the same nodes twice shows that the first run leaves nothing behind that changes the
  // second. The path leaves out the start and includes the target.
  for (int search = 0; search < 2; ++search) {
    EXPECT_THAT(TqPathFinder::FindPath(detour, 0, 2, true), ElementsAre(3, 6, 7, 8, 5, 2));
  }
  EXPECT_THAT(TqPathFinder::FindPath(detour, 3, 3, false), IsEmpty());
  // A locked start gives nothing, even when a list of reachable nodes is asked for.
  EXPECT_THAT(TqPathFinder::FindPath(detour, 4, 0, false), IsEmpty());
  EXPECT_THAT(TqPathFinder::FindPath(walledOff, 0, 8, true), IsEmpty());
  // With false as the last argument, a target that cannot be reached yields the nodes that can,
  // without the start. Their order is part of the expectation, because ElementsAre compares
  // position by position.
  EXPECT_THAT(TqPathFinder::FindPath(walledOff, 0, 8, false), ElementsAre(1, 3, 4, 6, 2));
}

TEST(Matrices, ReadDigitsAndCountAnyOtherCharacterAsACell) {
  EXPECT_EQ((TqMatrix{"107\n010\n111", 3}.GetMatrix()), (TqMatrix::Rows{{1, 0, 1}, {0, 1, 0}, {1, 1, 1}}));
  // The spaces take up cells and read as 0, so the five characters fill 1, 0, 0 and then 0, 1. The
  // cells that the text does not reach stay 0. Line breaks in the case above take up no cell, and
  // the digit 7 there reads as 1.
  EXPECT_EQ((TqMatrix{"1 0 1", 3}.GetMatrix()), (TqMatrix::Rows{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  TqMatrix identity{"10\n01", 2};
  // The text form shows what GetMatrix has read, so it has nothing to print until that has been
  // called once.
  EXPECT_EQ(identity.ToString(), "not set");
  identity.GetMatrix();
  EXPECT_EQ(identity.ToString(), "1 0 \n0 1 \n");
}

}  // namespace
}  // namespace game
