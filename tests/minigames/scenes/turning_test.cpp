#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using Names = std::vector<std::string>;

class Turning : public testing::Test {
 protected:
  void Open(const std::string& scene, uint64_t seed = 1) {
    player.reset();
    player.reset(new Player(Player::In(scene, {.seed = seed})));
    Begin(*player);
    player->Step(2);
    if (seed == 1) player->Screenshot(scene);
  }

  /// Each tap gets the time for its move.
  void Tap(const Names& names, float seconds = 0.8f) {
    for (const std::string& name : names) {
      player->Tap(name);
      player->Wait(seconds);
    }
  }

  /// Around the object's own position, gripping it `radius` away at the bearing `from`.
  void Swing(const std::string& name, float radius, float from, float degrees) {
    const Vec3 pivot = FindObject(name)->Position();
    const auto at = [&](float bearing) {
      return Target::AtWorld(pivot + Rotation::AboutZ(bearing) * Vec3(radius, 0, 0));
    };
    player->Press(at(from));
    const int steps = CeilToInt(std::abs(degrees) / 2);
    for (int step = 1; step <= steps; ++step) player->MoveTo(at(from + degrees * Fraction(step, steps)), 1);
    player->Release();
    player->Step(3);
  }

  /// A drag begins only after some pixels, which the swing makes up for.
  void DragDiscTo(const std::string& disc, float angle) {
    const float radius = disc == "Outer" ? 2.3f : disc == "Middle" ? 1.4f : 0.8f;
    const float turn = DeltaAngle(AngleOf(disc), angle);
    Swing(disc, radius, 0, turn + std::copysign(Degrees(0.1f / radius), turn));
  }

  void FollowHints(int mostTaps) {
    for (int taps = 0; taps < mostTaps && !TheMinigame()->Finished(); ++taps)
      Tap({HintList::GetList()->HintObjects.at(0).obj->Name()});
  }

  void ExpectWin() {
    player->WaitUntil(MinigameWon, 5);
    player->WaitFor("Claim");
  }

  static float AngleOf(const std::string& name) { return FindObject(name)->Angles().z; }
  static Names TokensIn(const Names& slots) {
    Names tokens;
    for (const std::string& slot : slots) tokens.push_back(FindObject(slot)->Child(0)->Name());
    return tokens;
  }

  std::unique_ptr<Player> player;
};

// Gems

const Names kColours{"Red", "Gold", "Green", "Blue", "Plum"};

class Gems : public Turning {
 protected:
  static Names On(const std::string& board) {
    Names sockets;
    for (const std::string& colour : kColours) sockets.push_back(board + "/" + colour + "Socket");
    return TokensIn(sockets);
  }

  static void ExpectShineOnlyWhereCorrect() {
    for (int i = 0; i < Count(kColours); ++i) {
      EXPECT_EQ(IsShown("Brooch/" + kColours[i] + "Rim/Shine"), On("Brooch")[i] == kColours[i] + "Gem") << kColours[i];
    }
  }

  static Names ShortestSolution() {
    const Names goal{"RedGem", "GoldGem", "GreenGem", "BlueGem", "PlumGem"};
    std::map<Names, Names> ways{{On("Brooch"), {}}};
    for (std::deque<Names> open{On("Brooch")}; !ways.contains(goal); open.pop_front()) {
      Names turned = open.front(), swapped = open.front();
      std::ranges::rotate(turned, turned.end() - 1);
      std::swap(swapped[0], swapped[1]);
      for (const auto& [next, tap] : {std::pair(turned, "Brooch/Knob"), std::pair(swapped, "Brooch/RedSocket")}) {
        if (!ways.emplace(next, ways.at(open.front())).second) continue;
        ways.at(next).push_back(tap);
        open.push_back(next);
      }
    }
    return ways.at(goal);
  }
};

TEST_F(Gems, EveryScrambleIsWonAndTheMinipanelKeepsUp) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Open("turning_brooch", seed);
    for (const std::string& tap : ShortestSolution()) {
      Tap({tap}, 1.1f);
      ASSERT_EQ(On("Mirror"), On("Brooch"));
      ExpectShineOnlyWhereCorrect();
    }
    ExpectWin();
  }
}

TEST_F(Gems, SwappedGemsPassOnEitherSideAndNothingInterruptsThem) {
  Open("turning_brooch");
  const Ref<Object> first = FindObject("Brooch/RedSocket")->Child(0),
                    second = FindObject("Brooch/GoldSocket")->Child(0);
  const Vec3 firstPlace = first->Position(), secondPlace = second->Position();
  Tap({"Brooch/RedSocket"}, 0.5f);
  EXPECT_GT(first->Position().y, firstPlace.y + 0.3f);
  EXPECT_LT(second->Position().y, firstPlace.y - 0.3f);
  EXPECT_FALSE(player->CanTap("Brooch/Knob"));
  player->Wait(0.6f);
  EXPECT_TRUE(Near(first->Position(), secondPlace, 1e-4f));
  EXPECT_TRUE(Near(second->Position(), firstPlace, 1e-4f));
}

TEST_F(Gems, AResetRestoresTheScrambleAndJudgesItAsAWhole) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Open("turning_brooch", seed);
    const Names scrambled = On("Brooch");
    Tap({"Brooch/Knob", "Brooch/GoldSocket", "Reset"}, 1.1f);
    if (TheMinigame()->Finished()) continue;
    EXPECT_EQ(On("Brooch"), scrambled);
    EXPECT_EQ(On("Mirror"), scrambled);
    EXPECT_TRUE(TheMinigame()->isReset);
    ExpectShineOnlyWhereCorrect();
  }
}

TEST(HiddenGems, WaitForTheSceneAndBlockTheExitWhileTwoPassVertically) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Exit, active: false}
  - {name: Show, position: [3, 0], BoxCollider: {}, EventTrigger: {pointerDown: {on: /Board, call: SetActive, with: true}}}
  - name: Allow
    position: [-3, 0]
    BoxCollider: {}
    EventTrigger: {pointerDown: {on: /Board, call: TqPantry03Rotation.CanPlay, with: true}}
  - name: Board
    children: [{name: Slot, repeat: 2, step: [0, 2], BoxCollider: {}, children: [{name: Gem$i}]}]
    TqPantry03Rotation:
      haveMinipanel: false
      exitBlocker: /Exit
      rotationGems: [{gemSlot: Slot0, correctObject: Gem1, swap2gem: true, side: vertical, gemSlotToRotate: [Slot*]}])",
                                 {.bare = true});
  EXPECT_FALSE(IsShown("Board"));
  for (const char* name : {"Show", "Slot0"}) player.Tap(name);
  EXPECT_FALSE(IsShown("Exit"));
  for (const char* name : {"Allow", "Slot0"}) player.Tap(name);
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("Exit"));
  EXPECT_LT(FindObject("Gem0")->Position().x, -0.3f);
  EXPECT_GT(FindObject("Gem1")->Position().x, 0.3f);
  player.Wait(0.6f);
  EXPECT_FALSE(IsShown("Exit"));
  EXPECT_TRUE(IsShown("Slot0/Gem1"));
}

// Discs

TEST_F(Turning, ADraggedDiscDrivesOnlyItsNeighbourAndAllSnapHomeFromEitherSideOfZero) {
  Open("sky_dial");
  DragDiscTo("Outer", 355);
  EXPECT_NEAR(DeltaAngle(130, AngleOf("Outer")), -DeltaAngle(300, AngleOf("Middle")), 0.01f);
  EXPECT_EQ(AngleOf("Inner"), 80);
  DragDiscTo("Middle", 5);
  DragDiscTo("Inner", 40);
  player->Wait(1);
  EXPECT_FALSE(TheMinigame()->Finished());

  DragDiscTo("Inner", 0);
  ExpectWin();
  for (const char* disc : {"Outer", "Middle", "Inner"}) EXPECT_EQ(AngleOf(disc), 0);
}

TEST_F(Turning, DiscsThatNeedOnlyAgreeWinAtAnyAngleAndStayThere) {
  Open("garden_dial");
  DragDiscTo("Middle", 105);
  ASSERT_NEAR(AngleOf("Outer"), 105, 5);
  EXPECT_FALSE(TheMinigame()->Finished());
  DragDiscTo("Inner", 105);
  ExpectWin();
  EXPECT_NEAR(AngleOf("Middle"), 105, 5);
}

TEST_F(Turning, TappedDiscsTurnTheirNeighboursByStepsOfTheirOwn) {
  Open("cellar_lock");
  const auto tapDisc = [&](const char* disc, float radius, int times) {
    for (; times > 0; --times) {
      player->Tap(Target::AtWorld(FindObject(disc)->Position() + Vec3(radius, 0, 0)));
      player->Wait(0.7f);
    }
  };
  tapDisc("Outer", 2.3f, 4);
  EXPECT_TRUE(IsShown("Outer/Shine"));
  tapDisc("Middle", 1.4f, 1);
  EXPECT_EQ(AngleOf("Inner"), 180);
  tapDisc("Inner", 0, 3);
  ExpectWin();
}

// Buttons

TEST_F(Turning, EachTapsPlantGrowsWithItsAngle) {
  Open("flower_taps");
  Tap({"Tap1"});
  EXPECT_TRUE(IsShown("Pot1/Stage1"));
  EXPECT_TRUE(IsShown("Pot2/Stage2"));
  EXPECT_FALSE(IsShown("Pot2/Stage0"));
  EXPECT_TRUE(IsShown("Pot3/Stage0"));

  Tap({"Tap0", "Tap0"});
  EXPECT_TRUE(IsShown("Pot1/Shine"));
  Tap({"Tap0"});
  EXPECT_FALSE(IsShown("Pot1/Shine"));
  Tap({"Tap2", "Tap2", "Tap3", "Tap3", "Tap3"});
  ExpectWin();
}

TEST_F(Turning, VanesAreResetAndWon) {
  Open("weather_vanes");
  Tap({"Vane3"});
  EXPECT_TRUE(IsShown("Dial2/Sun"));
  Tap({"Reset"});
  EXPECT_TRUE(TheMinigame()->isReset);
  EXPECT_FALSE(IsShown("Dial2/Sun"));
  EXPECT_EQ(AngleOf("Vane2"), 270);
  Tap({"Vane0", "Vane1", "Vane1", "Vane3", "Vane3", "Vane3"});
  ExpectWin();
}

TEST(TurningButtons, OneThatTurnsBackwardsMatchesOnlyANegativeAngle) {
  for (const int correctAngle : {-90, 270}) {
    Player player = Player::InYaml(fmt::format(R"(
  - {{use: kit/minigame, Minigame: {{showDescription: false}}}}
  - name: Twin
  - name: Knob
    BoxCollider: {{}}
    EventTrigger: {{pointerDown: {{call: TqButtons2Rotation.ChangeState, with: .}}}}
    TqButtons2Rotation:
      finishMinigame: true
      buttons: [{{button: ., minipanelButton: /Twin, angleToRotate: -90, rotationTime: 0.1, correctAngle: {}}}])",
                                               correctAngle));
    player.Tap("Knob");
    player.Wait(0.5f);
    EXPECT_EQ(FindObject("Twin")->Angles().z, 270);
    EXPECT_EQ(TheMinigame()->Finished(), correctAngle < 0);
  }
}

TEST_F(Turning, LanternsAreResetAndWon) {
  Open("lantern_ring");
  Tap({"Lantern5"}, 0.1f);
  EXPECT_TRUE(IsShown("Lantern4/Light"));
  EXPECT_FALSE(IsShown("Lantern5/Light"));
  Tap({"Reset"}, 0.1f);
  EXPECT_FALSE(IsShown("Lantern4/Light"));
  Tap({"Lantern0", "Lantern2", "Lantern3"}, 0.1f);
  ExpectWin();
}

// Grids

struct Grid {
  const char* scene;
  int columns, tiles;
  /// What a tap on each tile flips, a bit for each tile.
  unsigned Flips(int tile, bool diagonal) const {
    unsigned flips = 0;
    for (int other = 0; other < tiles; ++other) {
      const int across = std::abs(other % columns - tile % columns), down = std::abs(other / columns - tile / columns);
      if (across <= 1 && down <= 1 && (diagonal || across == 0 || down == 0)) flips |= 1u << other;
    }
    return flips;
  }

  unsigned Dark() const {
    unsigned dark = 0;
    for (int tile = 0; tile < tiles; ++tile)
      dark |= unsigned{Find<SpriteRenderer>(fmt::format("Tile{}", tile))->Alpha() == 0} << tile;
    return dark;
  }

  Names Solution(bool diagonal) const {
    const unsigned dark = Dark();
    for (unsigned taps = 0; taps < 1u << tiles; ++taps) {
      Names names;
      unsigned flipped = 0;
      for (int tile = 0; tile < tiles; ++tile) {
        if ((taps >> tile & 1) == 0) continue;
        names.push_back(fmt::format("Tile{}", tile));
        flipped ^= Flips(tile, diagonal);
      }
      if (flipped == dark) return names;
    }
    return {};
  }
};

TEST_F(Turning, EveryScrambledGridIsResetAndWon) {
  for (const auto& [grid, diagonal] :
       {std::pair(Grid{"leaky_roof", 4, 12}, false), std::pair(Grid{"sleepy_windows", 3, 9}, true)}) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      Open(grid.scene, seed);
      const unsigned scrambled = grid.Dark();
      Tap({"Tile4", "Tile0", "Reset"}, 0.1f);
      player->Wait(0.5f);
      ASSERT_EQ(grid.Dark(), scrambled ^ grid.Flips(4, diagonal))
          << "a tap or a reset got in before the last tap was judged";
      if (TheMinigame()->Finished()) continue;
      Tap({"Reset"});
      ASSERT_EQ(grid.Dark(), scrambled);
      Tap(grid.Solution(diagonal));
      ExpectWin();
    }
  }
}

// Rings of slots

TEST_F(Turning, TheHintsLeadTheFlowersHomeAfterWrongTurns) {
  Open("flower_beds");
  Tap({"RightButton", "LeftButton"});
  FollowHints(12);
  ExpectWin();
  EXPECT_EQ(TokensIn({"Slot3"}), Names{"Clover"});
  EXPECT_TRUE(IsShown("LeftButton/Shine"));
  EXPECT_THAT(HintList::GetList()->HintObjects, testing::IsEmpty());
  EXPECT_EQ(Find<SpriteRenderer>("LeftBase")->order, -8);
}

TEST_F(Turning, NumbersGoRoundAndTheHintsStillLeadHomeAfterAReset) {
  Open("house_numbers");
  const Names group{"Slot1", "Slot4", "Slot5", "Slot2"}, before = TokensIn(group);
  Tap({"Knob1"});
  EXPECT_EQ(TokensIn(group), (Names{before[3], before[0], before[1], before[2]}));
  EXPECT_EQ(FindObject(before[0])->LocalPosition(), Vec3(0));

  Tap({"Reset"});
  EXPECT_EQ(TokensIn(group), before);
  EXPECT_FALSE(TheMinigame()->Finished());
  FollowHints(5);
  ExpectWin();
  EXPECT_EQ(TokensIn({"Slot0", "Slot5"}), (Names{"Number1", "Number6"}));
}

// Levers

TEST_F(Turning, LeversStopAtTheirLimitsAndWinOnTheGreen) {
  Open("steam_levers");
  const auto pull = [&](const char* lever, float angle) {
    Swing(lever, 1.3f, AngleOf(lever) - 90, angle - AngleOf(lever));
  };
  pull("Lever0", 210);
  EXPECT_TRUE(IsShown("Gauge0/Light"));
  EXPECT_NEAR(FindObject("Gauge0/Needle")->Position().x, FindObject("Gauge0/Green")->Position().x, 0.02f);
  pull("Lever0", 280);
  EXPECT_NEAR(AngleOf("Lever0"), 239, 1.01f);
  EXPECT_FALSE(IsShown("Gauge0/Light"));

  pull("Lever1", 150);
  pull("Lever2", 185);
  EXPECT_FALSE(TheMinigame()->Finished());
  pull("Lever0", 210);
  ExpectWin();
}

TEST(TurningPuzzles, BadScenesAreReportedAndPlayOn) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"TqPantry03Rotation: {hideAtStart: false, canPlay: true, autoShuffle: true, rotationGems: [{gemSlot: ., "
       "gemSlotToRotate: [.]}]}",
       "empty slot"},
      {"TqRingsRotation: {rings: [{}]}", "no object"},
      {"TqPantry03Rotation2: {buttons: [{button: ., vaButton: [/Other], correctAngle: [90], neighbour: [{neighbour: "
       "/Other}]}]}",
       "none of its pieces"},
      {"TqRingsTapRotation: {rings: [{ring: ., tapRotation: 90}]}", "no speed"},
      {"TqButtons2Minigame: {}, EventTrigger: {pointerDown: {call: TqButtons2Minigame.ChangeState, with: .}}",
       "no entry"},
      {"TqCircleClickRotation: {rotationButton: [{}]}", "no button"},
      {"TqRoofButtons: {randomize: true, roofTile: [{tile: .}]}", "no columns"},
      {"TqPullHandle: {handles: [{}]}", "no object"},
      {"Gravity05RotatingNumbers: {}, EventTrigger: {pointerDown: {call: Gravity05RotatingNumbers.SwapChildren, with: "
       "0}}",
       "no group"}};
  for (const auto& [components, complaint] : cases) {
    ClearLog();
    Player player = Player::InYaml(
        fmt::format("  - use: kit/camera\n  - name: Other\n  - {{name: Board, BoxCollider: {{}}, {}}}", components),
        {.bare = true});
    player.Tap("Board");
    player.Wait(1.5f);
    EXPECT_THAT(LoggedLines(), testing::Contains(AllOf(testing::HasSubstr("/Board"), testing::HasSubstr(complaint))))
        << components;
  }
}

}  // namespace
}  // namespace game
