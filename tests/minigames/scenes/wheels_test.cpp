/*
 * Draws belts between pairs of special wheels on a grid and checks which wheels each chain marks,
 * when a pair counts as joined, and how belts, turning and sound follow. The fixture loads and
 * begins the board, turns a list of places into one press, drag and release, and reads the result
 * back from the wheels and the controller. Chains persist from one drag to the next, so the drags
 * within a test build on each other. Two further tests make small boards from YAML, for wheels
 * placed by the scene and for a cell that cannot be filled.
 */
#include "engine/animation/animator.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/scenes/wheels/tq_wheels_and_ropes.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

class MillBelts : public testing::Test {
 protected:
  // The values serve both as indices into specials and as the wheels' markedID, so their order
  // must be that of the controller's list.
  enum Kind { kRed, kBlue, kGreen, kPlum };

  MillBelts() { Begin(player); }

  /// A wheel is given as its row and its column: 23 is row 2, column 3.
  static Ref<Object> Wheel(int place) { return FindObject("Wheels")->Child(place / 10 * 6 + place % 10); }

  // A list of one place is a press and release on that wheel, which cuts the chain there.
  void Draw(const std::vector<int>& places) {
    player.Press(Wheel(places[0]));
    for (const int place : std::span(places).subspan(1)) player.MoveTo(Wheel(place), 1);
    player.Release();
  }

  /// The ordinary wheels in that kind's chains.
  static std::vector<int> Marked(Kind kind) {
    std::vector<int> places;
    for (const auto& wheel : FindAll<TqWheelsAndRopesWheel>()) {
      // The x of gridPosition is the row and y the column, the reverse of screen axes. The result
      // follows the order of the wheels, not of the drawing, so 33 then 23 is read back as 23, 33.
      if (wheel->markedID == kind) places.push_back(RoundToInt(wheel->gridPosition.x * 10 + wheel->gridPosition.y));
    }
    return places;
  }

  Player player = Player::In("mill_belts");
  // Must stay below player: members are initialised in the order they are declared, and the search
  // needs the loaded scene.
  const std::vector<TqWheelsAndRopes::SpecialWheel>& specials = Find<TqWheelsAndRopes>("Mill")->specialsToSpawn;
};

using testing::ElementsAre;

TEST_F(MillBelts, JoiningEveryPairWins) {
  Draw({0, 10, 20, 30, 40, 41, 42, 43});
  ASSERT_EQ(specials[kRed].ropes.size(), 2u) << "one for each straight run";
  EXPECT_NEAR(specials[kRed].ropes[0]->GetInChildren<SpriteRenderer>()->LocalBounds().Width(), 5, 0.01f);
  EXPECT_NE(Wheel(20)->Angles().z, 0);

  Draw({11, 21, 31, 32});
  // This half starts at the other blue special and runs on to 23. Joining the halves at 33 drops
  // 23, which is why it is missing from the marks below.
  Draw({34, 33, 23});
  Draw({32, 33});
  EXPECT_TRUE(specials[kBlue].isConnected) << "two halves meet";
  EXPECT_THAT(Marked(kBlue), ElementsAre(21, 31, 32, 33));
  Draw({1, 2, 12, 22});
  player.Screenshot("mill_belts");
  EXPECT_FALSE(TheMinigame()->Finished());
  Draw({44, 45, 35, 25, 15, 14, 13});
  player.WaitUntil(MinigameWon);
}

TEST_F(MillBelts, ADragStepsBackAndIgnoresJumpsItsOwnChainAndOtherSpecials) {
  // 21 is taken, 22 is a special of another kind, and 32 is not next to 21. Then 31, 30 and 20 are
  // taken, and 21 is refused as part of the chain. Going back over 30 and 31 drops 20 and then 30,
  // which leaves 21 and 31.
  Draw({11, 21, 22, 32, 31, 30, 20, 21, 30, 31});
  EXPECT_THAT(Marked(kBlue), ElementsAre(21, 31));
  Draw({21, 11});
  EXPECT_THAT(Marked(kBlue), ElementsAre(21));
  Draw({24, 25});
  Draw({11});
  EXPECT_TRUE(Marked(kBlue).empty() && specials[kBlue].ropes.empty());
}

TEST_F(MillBelts, ACrossingKeepsWhatHangsFromASpecialAndTheResetClearsAll) {
  Draw({11, 21, 31, 32, 33, 34});
  // Green takes 32 out of the joined blue chain. Both remains stay, because 21 and 31 hang from
  // the special at 11 and 33 from the one at 34.
  Draw({22, 32});
  EXPECT_FALSE(specials[kBlue].isConnected);
  EXPECT_THAT(Marked(kBlue), ElementsAre(21, 31, 33));
  // Red takes 21, which cuts 31 off from its special, so 31 is dropped while 33 stays.
  Draw({0, 10, 20, 21});
  EXPECT_THAT(Marked(kBlue), ElementsAre(33));
  Draw({33, 23});
  EXPECT_THAT(Marked(kBlue), ElementsAre(23, 33));

  player.Tap("Reset");
  EXPECT_TRUE(Marked(kBlue).empty() && Marked(kRed).empty() && TheMinigame()->isReset);
  EXPECT_EQ(FindObject("Mill")->ChildCount(), 1);
}

TEST_F(MillBelts, AResetDuringADragEndsItAndTheRestOfTheDragDrawsNothing) {
  player.Press(Wheel(11));
  player.MoveTo(Wheel(21), 1);
  player.MoveTo(Wheel(31), 1);
  ASSERT_THAT(Marked(kBlue), ElementsAre(21, 31));
  // Called directly, as the pointer is still held down and cannot tap Reset.
  Find<TqWheelsAndRopes>("Mill")->ResetMG();
  player.Step();
  EXPECT_EQ(FindObject("Mill")->ChildCount(), 1) << "no belt is left hanging from the pointer";
  player.MoveTo(Wheel(32), 1);
  player.MoveTo(Wheel(33), 1);
  player.Release();
  EXPECT_TRUE(Marked(kBlue).empty());
  EXPECT_TRUE(specials[kBlue].ropes.empty());
  Draw({11, 21, 31, 32, 33, 34});
  EXPECT_TRUE(specials[kBlue].isConnected) << "the board plays on after the reset";
}

TEST_F(MillBelts, TheWheelWhereAnOpenChainIsCrossedKeepsItsTurnAndTheLooseRestTurnsBack) {
  Draw({22, 12, 2, 1});
  player.Wait(0.3f);
  // Cutting the joined chain stops the wheels at the angle they have reached, so that the angle of
  // 12 can be compared exactly later.
  Draw({2});
  const float turned = Wheel(12)->Angles().z;
  ASSERT_NE(turned, 0);
  ASSERT_NE(Wheel(2)->Angles().z, 0);
  // Blue takes 12 while 2 loses its hold on a special. The wheel that was taken keeps its angle;
  // the loose one goes back to 0.
  Draw({11, 12});
  EXPECT_THAT(Marked(kBlue), ElementsAre(12));
  EXPECT_TRUE(Marked(kGreen).empty());
  EXPECT_EQ(Wheel(12)->Angles().z, turned);
  EXPECT_EQ(Wheel(2)->Angles().z, 0);
}

TEST_F(MillBelts, BeltsRunAndHumWhileAPairIsJoinedAndTheSceneLasts) {
  const auto isRunning = [&](Kind kind) {
    return specials[kind].ropes.at(0)->GetInChildren<Animator>()->GetBool("Play");
  };
  // The sound is captured by value, so it can still be looked for after another scene has replaced
  // the one with the mill.
  const auto hums = [sound = Find<TqWheelsAndRopes>("Mill")->rotationSound] {
    return std::ranges::count_if(FindAll<AudioSource>(),
                                 [&](const auto& source) { return source->clip == sound && source->IsPlaying(); });
  };
  Draw({1, 2, 12, 22});
  Draw({11, 21, 31, 32, 33, 34});
  EXPECT_TRUE(isRunning(kBlue) && isRunning(kGreen));
  // Two joined pairs share one hum. Cutting blue leaves it on for green, and it stops when no pair
  // is joined.
  EXPECT_EQ(hums(), 1);
  Draw({32});
  EXPECT_TRUE(!isRunning(kBlue) && isRunning(kGreen));
  EXPECT_EQ(hums(), 1);
  Draw({12});
  EXPECT_EQ(hums(), 0);

  Draw({12, 22});
  EXPECT_EQ(hums(), 1);
  Scenes::Load("rose_pests");
  player.WaitForScene("rose_pests");
  EXPECT_EQ(hums(), 0);
}

TEST(MillWiring, TheBoardPlaysWithTheWheelsItsScenePlaced) {
  Player player = Player::InYaml(R"(
- {use: kit/minigame}
- {name: $it, each: [wheel, driver, belt], active: false, SpriteRenderer: {sprite: belts/$it}}
- name: Mill
  TqWheelsAndRopes:
    gridParent: .
    gridSize: [2, 2]
    objectToSpawn: wheel
    rope: belt
    specialsToSpawn: [{objectToSpawn: driver, spawnCells: [[0, 0], [1, 1]]}]
    onFinish: [{on: /Minigame, call: Minigame.SetFinished, with: true}]
  children:
    - name: $name
      each: [{name: Left, look: driver, special: true}, {name: Middle, look: wheel, special: false}, {name: Right, look: driver, special: true}]
      step: [1.5, 0]
      SpriteRenderer: {sprite: belts/$look}
      CircleCollider: {radius: 0.5}
      TqWheelsAndRopesWheel: {controllerRef: /Mill, gridPosition: [0, $i], isSpecial: $special}
)");
  Begin(player);
  const Ref<Object> mill = FindObject("Mill");
  // A grid of 2 by 2 laid out by the controller would have brought four wheels, so three means
  // that the placed ones were used.
  ASSERT_EQ(mill->ChildCount(), 3) << "neither laid out again nor taken away";
  EXPECT_EQ(mill->Child(2)->Name(), "Right");
  EXPECT_NEAR(mill->Child(2)->LocalPosition().x, 3, 1e-5f);
  player.Press(FindObject("Left"));
  player.MoveTo(FindObject("Middle"), 1);
  player.MoveTo(FindObject("Right"), 1);
  player.Release();
  player.WaitUntil(MinigameWon);
}

TEST(MillWiring, ASkippedCellKeepsItsGapAndTheNextRowStartsBelowTheFirstWheelMade) {
  const Player player = Player::InYaml(R"(
- {name: $it, each: [wheel, belt], SpriteRenderer: {sprite: belts/$it}}
- {name: blank}
- name: Mill
  TqWheelsAndRopes:
    gridParent: .
    gridSize: [2, 2]
    padding: {right: 0.5}
    objectToSpawn: wheel
    rope: belt
    specialsToSpawn: [{objectToSpawn: blank, spawnCells: [[0, 0]]}]
)",
                                       {.bare = true});
  Find<TqWheelsAndRopes>("Mill")->GenerateGrid();
  EXPECT_TRUE(Logged("blank has no sprite renderer attached"));
  const Ref<Object> mill = FindObject("Mill");
  // Four cells less the one whose object has no sprite. Child 0 is therefore the second cell of
  // the first row, and child 1 begins the second row.
  ASSERT_EQ(mill->ChildCount(), 3);
  const float halfWidth = mill->Child(0)->Get<SpriteRenderer>()->WorldBounds().Width() / 2;
  // The left edge stands at 0.5, the padding, so the skipped cell takes no width but its gap
  // remains.
  EXPECT_NEAR(mill->Child(0)->Position().x - halfWidth, 0.5f, 1e-4f);
  EXPECT_NEAR(mill->Child(1)->Position().x, mill->Child(0)->Position().x, 1e-4f);
}

}  // namespace
}  // namespace game
