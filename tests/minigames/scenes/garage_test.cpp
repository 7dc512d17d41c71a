/*
 * Drives a dolly over a grid of fields, where it pushes boxes one field at a time onto their
 * finishing places. The Garage fixture plays the full scene, with hints that name the next box to
 * move, while the other tests build small boards in YAML to single out one rule. A tap either
 * walks the dolly to a field or, when a box stands there, makes it push. Both take time, so the
 * tests wait after a tap unless they mean to interrupt. Positions are read from parents, since the
 * field a thing stands on is its parent.
 */
#include "interaction/hints/hint_list.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

class Garage : public testing::Test {
 protected:
  Garage() { Begin(player); }

  /// Each field is given as its row and its column: 23 is row 2, column 3.
  void Tap(std::initializer_list<int> fields) {
    for (const int field : fields) {
      // Rows are six fields wide: 23 becomes 2 * 6 + 3, which is Field15. In row 0 the number is
      // the column alone, so 2 is Field2.
      player.Tap(fmt::format("Field{}", field / 10 * 6 + field % 10));
      player.Wait(2);
    }
  }

  static std::string PlaceOf(const char* thing) { return FindObject(thing)->Parent()->Name(); }
  static std::string Hint() { return FirstHinted()->Name(); }

  Player player = Player::In("tidy_garage");
};

TEST_F(Garage, IsWonByFollowingTheHints) {
  EXPECT_EQ(Hint(), "Middle");
  // The dolly pushes Middle right from 23 to 24, walks round to 14 above it, and then pushes it
  // down twice, from 24 to 34 and on to 44.
  Tap({22, 23, 14, 24, 34});
  EXPECT_EQ(Hint(), "Upper");
  player.Screenshot("tidy_garage");
  Tap({1, 11, 20, 21, 22, 23, 24, 35, 25, 15});
  EXPECT_EQ(Hint(), "Lower");
  Tap({42, 32, 22, 2, 12, 21, 22, 23, 24, 15});
  EXPECT_FALSE(TheMinigame()->Finished());
  Tap({25});
  player.WaitUntil(MinigameWon);
}

TEST_F(Garage, RefusesWhatCannotBeDoneAndResets) {
  // The dolly starts at 20. Upper stands diagonally from it at 11 and Middle too far off at 23,
  // and a box is pushed only from the field next to it.
  Tap({11, 23, 25});
  EXPECT_EQ(PlaceOf("Dolly"), "Field12") << "diagonal, far, and walled off";
  // From 10 the dolly pushes Upper from 11 to 12. The next push would take it to 13, where the
  // pillar is, so both stay put.
  Tap({10, 11, 12});
  EXPECT_EQ(PlaceOf("Upper"), "Field8") << "stopped by a pillar";
  // Now from below: Upper goes from 12 up to 2, and a further push would take it off the board.
  Tap({22, 12, 2});
  EXPECT_EQ(PlaceOf("Upper"), "Field2") << "stopped by the edge";
  Tap({22, 23, 14, 24, 34});
  player.Tap("Reset");
  EXPECT_EQ(PlaceOf("Dolly") + PlaceOf("Upper") + PlaceOf("Middle"), "Field12Field7Field15");
  EXPECT_EQ(Hint(), "Middle");
  EXPECT_TRUE(TheMinigame()->isReset);
}

TEST(GarageLane, TheNextHintWaitsForItsForerunnerTheTurnForItsOwnTimeAndAResetCentresAll) {
  Player player = Player::InYaml(R"(
- {use: kit/minigame, with: {reset: true, onReset: {on: Lane, call: TqGarageCleaning.ResetScene}}}
- name: Lane
  TqGarageCleaning:
    row: 1
    col: 7
    dolly: Dolly
    dollyMovementTime: 0.2
    dollyRotationTime: 0.4
    field:
      - {field: ./Field0, type: Free}
      - {field: ./Field1, type: Free, isFinish: true}
      - {each: [2, 3, 4], item: {field: ./Field$it, type: Free}}
      - {each: [5, 6], item: {field: ./Field$it, type: Free, isFinish: true}}
    hints: [{box: West, slot: ./Field1}, {box: East, slot: ./Field5}]
  children:
    - {name: Field0, BoxCollider: {size: [1, 1]}}
    - {name: Field1, position: [1, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field2, position: [2, 0], BoxCollider: {size: [1, 1]}, children: [{name: West, position: [0.2, 0]}]}
    - {name: Field3, position: [3, 0], BoxCollider: {size: [1, 1]}, children: [{name: Dolly, position: [0, 0.1]}]}
    - {name: Field4, position: [4, 0], BoxCollider: {size: [1, 1]}, children: [{name: East}]}
    - {name: Field5, position: [5, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field6, position: [6, 0], BoxCollider: {size: [1, 1]}}
)");
  Begin(player);
  player.Tap("Field4");
  player.Wait(0.5f);
  EXPECT_EQ(FindObject("East")->Parent()->Name(), "Field5");
  const float turned = FindObject("Dolly")->Angles().z;
  // The turn takes twice as long as the step, so half of a quarter turn, about 45, fits into the
  // time of one step. The bounds ask only for a turn begun and not completed.
  EXPECT_TRUE(turned > 30 && turned < 75) << turned << ": the step ends before the turn";
  EXPECT_EQ(FirstHinted()->Name(), "West");

  // The push on East left the dolly at Field4, so it first walks back to Field3 and then pushes
  // West from Field2 to Field1.
  for (const char* field : {"Field3", "Field2"}) {
    player.Tap(field);
    player.Wait(0.5f);
  }
  EXPECT_EQ(FindObject("West")->Parent()->Name(), "Field1");
  EXPECT_EQ(FirstHinted()->Name(), "East") << "offered although its box stands in place already";

  player.Tap("Reset");
  // West began 0.2 to the side and Dolly 0.1 above the centre of its field. A reset does not
  // restore these offsets; it puts everything at the centre.
  for (const char* thing : {"West", "Dolly", "East"}) EXPECT_TRUE(Near(FindObject(thing)->LocalPosition(), Vec3(0)));
  EXPECT_EQ(FindObject("Dolly")->Parent()->Name(), "Field3");
  EXPECT_EQ(FindObject("Dolly")->Angles().z, 0);
}

// Only the free fields are searched: a wall that took a place among them would send the dolly round the other way.
TEST(GarageWalk, OfTwoWaysAsShortTheDollyTakesTheOneThatTheFreeFieldsGive) {
  Player player = Player::InYaml(R"(
- {use: kit/minigame}
- name: Yard
  TqGarageCleaning:
    row: 3
    col: 3
    dolly: Dolly
    dollyMovementTime: 1
    field:
      - {each: [0, 1, 2, 3, 4], item: {field: ./Field$it, type: Free}}
      - {type: Blocked}
      - {each: [6, 7, 8], item: {field: ./Field$it, type: Free}}
  children:
    - {name: Field0, position: [0, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field1, position: [1, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field2, position: [2, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field3, position: [0, -1], BoxCollider: {size: [1, 1]}}
    - {name: Field4, position: [1, -1], BoxCollider: {size: [1, 1]}}
    - {name: Field6, position: [0, -2], BoxCollider: {size: [1, 1]}}
    - {name: Field7, position: [1, -2], BoxCollider: {size: [1, 1]}, children: [{name: Dolly}]}
    - {name: Field8, position: [2, -2], BoxCollider: {size: [1, 1]}}
)");
  Begin(player);
  player.Tap("Field0");
  // Three steps of one second lead from Field7 to Field0. After 1.5 the dolly is halfway from
  // Field4 to Field1, near (1, -0.5). A turn left at Field4 would show in x, and a way by Field6
  // would have x at 0.
  player.Wait(1.5f);
  const Vec3 between = FindObject("Dolly")->Position();
  EXPECT_TRUE(Near(between.x, 1) && between.y > -0.9f && between.y < -0.1f)
      << between.x << ", " << between.y << ": up through the middle column first, then left along the top row";
  player.Wait(1.5f);
  EXPECT_EQ(FindObject("Dolly")->Parent()->Name(), "Field0");
}

TEST(GarageWiring, AWallNeedsNoObjectAndABrokenHintOrBoardIsReported) {
  Player player = Player::InYaml(R"(
- {use: kit/minigame, with: {reset: true, onReset: {on: Lane, call: TqGarageCleaning.ResetScene}}}
- name: Lane
  TqGarageCleaning:
    row: 1
    col: 5
    dolly: Dolly
    field: [{each: [0, 1, 2], item: {field: ./Field$it, type: Free}}, {field: ./Field3, type: Free, isFinish: true}, {type: Blocked}]
    hints: [{slot: ./Field0}, {box: Box, slot: ./Field3}]
    onFinish: [{on: /Minigame, call: Minigame.SetFinished, with: true}]
  children:
    - {name: Field0, position: [0, 0], BoxCollider: {size: [1, 1]}, children: [{name: Dolly}]}
    - {name: Field1, position: [1, 0], BoxCollider: {size: [1, 1]}}
    - {name: Field2, position: [2, 0], BoxCollider: {size: [1, 1]}, children: [{name: Box}]}
    - {name: Field3, position: [3, 0], BoxCollider: {size: [1, 1]}}
- {name: Short, TqGarageCleaning: {row: 2, col: 2}}
)");
  Begin(player);
  // The hint without a box is the one entry reported and left out, so the list below starts with
  // Field3. The blocked field has no object either but does not count as broken. The second
  // message comes from Short, which has a size of two by two and no fields.
  EXPECT_TRUE(Logged("has no object for 1 of its entries") && Logged("needs all its fields"));
  EXPECT_EQ(HintList::GetList()->HintObjects.at(0).targetName, "Field3");
  player.Tap("Field1");
  // Tapped while the dolly is still on its way to Field1. A reset carried out now would send it
  // back to Field0, too far from Box for the push that wins below.
  player.Tap("Reset");
  player.Wait(0.6f);
  EXPECT_FALSE(TheMinigame()->isReset) << "refused during the walk";
  player.Tap("Field2");
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
