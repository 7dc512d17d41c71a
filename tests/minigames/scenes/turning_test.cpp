/*
 * Plays puzzles of turning discs, buttons, tile grids, rings of slots and levers, and checks
 * angles, lights, resets, hints and the win. Tests on the fixture mostly open a named scene, act
 * through its taps and swings, and end by waiting for the win. Others build a small scene from
 * YAML to pin down one rule, such as a turn of no time or a negative angle. Angles are read back
 * from the objects themselves, so a test has to let a move end before it looks.
 */
#include "turning.h"
#include "engine/render/sprite_renderer.h"
#include "story/audio/tq_sound.h"

namespace game {
namespace {

using namespace support;

// Discs

TEST_F(Turning, ADraggedDiscDrivesOnlyItsNeighbourAndAllSnapHomeFromEitherSideOfZero) {
  Open("sky_dial");
  DragDiscTo("Outer", 355);
  // 130 and 300 are the angles at which Outer and Middle start. Going the short way from 130 to
  // 355 is a turn of -135, so Middle must turn by +135, from 300 to 75. Inner keeps its 80, as the
  // drive goes no further than the neighbour.
  EXPECT_NEAR(DeltaAngle(130, AngleOf("Outer")), -DeltaAngle(300, AngleOf("Middle")), 0.01f);
  EXPECT_EQ(AngleOf("Inner"), 80);
  // The order matters, because dragging a disc also turns a neighbour, which therefore has to be
  // set afterwards. 355 and 5 lie five degrees to either side of 0 and are near enough; Inner at
  // 40 is not, so a second's wait must bring no win.
  DragDiscTo("Middle", 5);
  DragDiscTo("Inner", 40);
  player->Wait(1);
  EXPECT_FALSE(TheMinigame()->Finished());

  DragDiscTo("Inner", 0);
  ExpectWin();
  // Outer and Middle were dropped beside 0, so an exact 0 shows that they were snapped and not
  // just accepted.
  for (const char* disc : {"Outer", "Middle", "Inner"}) EXPECT_EQ(AngleOf(disc), 0);
}

TEST_F(Turning, DiscsThatNeedOnlyAgreeWinAtAnyAngleAndStayThere) {
  Open("garden_dial");
  DragDiscTo("Middle", 105);
  // Outer is not dragged in this test. The rest makes sense only if it already agrees with Middle,
  // hence an assertion that ends the test.
  ASSERT_NEAR(AngleOf("Outer"), 105, 5);
  EXPECT_FALSE(TheMinigame()->Finished());
  DragDiscTo("Inner", 105);
  ExpectWin();
  EXPECT_NEAR(AngleOf("Middle"), 105, 5);
}

TEST_F(Turning, TappedDiscsTurnTheirNeighboursByStepsOfTheirOwn) {
  Open("cellar_lock");
  // The discs lie one on another, so each is tapped at a distance from the centre where it is not
  // covered; a radius of 0 taps the very middle. The wait lets one turn end before the next tap.
  const auto tapDisc = [&](const char* disc, float radius, int times) {
    for (; times > 0; --times) {
      player->Tap(Target::AtWorld(FindObject(disc)->Position() + Vec3(radius, 0, 0)));
      player->Wait(0.7f);
    }
  };
  tapDisc("Outer", 2.3f, 4);
  EXPECT_TRUE(IsShown("Outer/Shine"));
  tapDisc("Middle", 1.4f, 1);
  // Inner has not been tapped yet: the tap on Middle has brought it here, and the three taps below
  // start from this angle.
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

  // Two taps light the shine on Pot1 and a third carries it past the right angle, which must put
  // the shine out again: it follows the present state and does not stay once earned.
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
  // The tap on Vane3 lit Dial2, so a tap reaches beyond its own vane. The reset is therefore
  // judged by the angle of a vane that was not tapped, as well as by the light.
  EXPECT_EQ(AngleOf("Vane2"), 270);
  Tap({"Vane0", "Vane1", "Vane1", "Vane3", "Vane3", "Vane3"});
  ExpectWin();
}

TEST(TurningButtons, OneThatTurnsBackwardsMatchesOnlyANegativeAngle) {
  for (const int correctAngle : {-90, 270}) {
    // The text goes through fmt::format, so braces meant for YAML are doubled and the single pair
    // at the end takes correctAngle.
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
    // Twin reads 270 in both rounds, since one turn of -90 from 0 shows as 270. The win comes just
    // for a correctAngle of -90, so the match is made on the signed turn and not on the angle read
    // from the object.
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
  // Tiles are numbered row by row: with 4 columns, Tile6 is in row 1, column 2.
  int columns, tiles;
  /// What a tap on each tile flips, a bit for each tile.
  unsigned Flips(int tile, bool diagonal) const {
    unsigned flips = 0;
    for (int other = 0; other < tiles; ++other) {
      const int across = std::abs(other % columns - tile % columns), down = std::abs(other / columns - tile / columns);
      // Tile 4 of 12 in 4 columns flips 0, 4, 5 and 8, and with diagonals also 1 and 9. In a 3 by
      // 3 grid with diagonals, tile 4 is the centre and flips all nine.
      if (across <= 1 && down <= 1 && (diagonal || across == 0 || down == 0)) flips |= 1u << other;
    }
    return flips;
  }

  unsigned Dark() const {
    // A tile counts as dark only at an alpha of exactly 0. One that is still fading reads as lit,
    // so callers must wait for a tap to finish before they ask.
    unsigned dark = 0;
    for (int tile = 0; tile < tiles; ++tile)
      dark |= unsigned{Find<SpriteRenderer>(fmt::format("Tile{}", tile))->Alpha() == 0} << tile;
    return dark;
  }

  Names Solution(bool diagonal) const {
    const unsigned dark = Dark();
    // Tries each set of tiles, at most 4096 for 12 of them. Sets are enough: flips combine by
    // exclusive or, so the order of taps is irrelevant and a second tap on a tile undoes the
    // first. The set whose flips equal the dark tiles lights those and leaves the others lit.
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
    // Reached when no set fits. An already lit grid also gives an empty list, from the first pass
    // of the loop.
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
      // The three taps come 0.1 seconds apart, so Tile0 and Reset arrive while Tile4 is still
      // being handled and must be ignored. The scramble may then differ by the flips of tile 4
      // alone.
      ASSERT_EQ(grid.Dark(), scrambled ^ grid.Flips(4, diagonal))
          << "a tap or a reset got in before the last tap was judged";
      // For some scrambles Tile4 is the whole solution; a finished board has nothing left to reset
      // or solve.
      if (TheMinigame()->Finished()) continue;
      Tap({"Reset"});
      // Reset must bring back this very scramble, not make a new one. The solution is worked out
      // afterwards, from the tiles as they then stand.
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
  // Twelve is a ceiling, as the helper stops at the win. It taps the first hinted object each
  // time, so the list must not run empty before the puzzle is finished.
  FollowHints(12);
  ExpectWin();
  EXPECT_EQ(TokensIn({"Slot3"}), Names{"Clover"});
  EXPECT_TRUE(IsShown("LeftButton/Shine"));
  EXPECT_THAT(HintList::GetList()->HintObjects, testing::IsEmpty());
  EXPECT_EQ(Find<SpriteRenderer>("LeftBase")->order, -8);
}

TEST_F(Turning, NumbersGoRoundAndTheHintsStillLeadHomeAfterAReset) {
  Open("house_numbers");
  // The slots are listed in the order in which a turn passes the tokens on. After one turn Slot4
  // holds what was in Slot1, and Slot1 what was in Slot2, the last of the list.
  const Names group{"Slot1", "Slot4", "Slot5", "Slot2"}, before = TokensIn(group);
  Tap({"Knob1"});
  EXPECT_EQ(TokensIn(group), (Names{before[3], before[0], before[1], before[2]}));
  // The token is moved under its new slot and must also have arrived at the slot's centre.
  EXPECT_EQ(FindObject(before[0])->LocalPosition(), Vec3(0));

  Tap({"Reset"});
  EXPECT_EQ(TokensIn(group), before);
  EXPECT_FALSE(TheMinigame()->Finished());
  FollowHints(5);
  ExpectWin();
  EXPECT_EQ(TokensIn({"Slot0", "Slot5"}), (Names{"Number1", "Number6"}));
}

TEST(TurningNumbers, AGroupThatNoButtonNamesLeavesNoHintUntilItComesRound) {
  // Both groups share the same four slots, but the button list names group 0 alone. Knob1 turns
  // group 1, so undoing its move would need a button that the list does not have.
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - {name: Hints, HintList: {}}
  - {name: Slot$i, repeat: 4, position: [$i, 0], children: [{name: Token$i}]}
  - {name: Knob$i, repeat: 2, position: [$i, -2], BoxCollider: {}, EventTrigger: {pointerDown: {on: /Numbers, call: Gravity05RotatingNumbers.SwapChildren, with: $i}}}
  - name: Numbers
    Gravity05RotatingNumbers:
      swapingObjectsGroup:
        - {repeat: 2, item: {ID: $i, rotatePoint: Knob$i, slotsOfSwapableObjects: [Slot0, Slot1, Slot2, Slot3]}}
      button: [{button: Knob0, id: 0}]
      hint: [Knob0])");
  player.Step(2);
  const auto firstHinted = [] {
    const std::vector<HintObject>& hinted = HintList::GetList()->HintObjects;
    // An empty list and an entry without an object both come out as an empty name, as neither
    // shows the player anything.
    return hinted.empty() || !hinted[0].obj ? std::string() : hinted[0].obj->Name();
  };
  ASSERT_EQ(firstHinted(), "Knob0");
  const auto press = [&] {
    player.Tap("Knob1");
    player.Wait(1);
  };
  for (int presses = 1; presses < 4; ++presses) {
    press();
    EXPECT_EQ(firstHinted(), "") << "the move to undo has no button to show, after " << presses;
  }
  // With four slots, the fourth turn puts each token back where it began, so nothing of group 1 is
  // left to undo.
  press();
  EXPECT_EQ(firstHinted(), "Knob0") << "round again, the hints lead home";
}

// Levers

TEST_F(Turning, LeversStopAtTheirLimitsAndWinOnTheGreen) {
  Open("steam_levers");
  const auto pull = [&](const char* lever, float angle) {
    // The handle stands 90 degrees behind the lever's angle, so the grip is worked out from where
    // the lever is now. Pulling from 210 to 280 grips at 120 and swings by +70.
    Swing(lever, 1.3f, AngleOf(lever) - 90, angle - AngleOf(lever));
  };
  pull("Lever0", 210);
  EXPECT_TRUE(IsShown("Gauge0/Light"));
  EXPECT_NEAR(FindObject("Gauge0/Needle")->Position().x, FindObject("Gauge0/Green")->Position().x, 0.02f);
  // The pull goes on to 280 but the lever stops at about 239. That is also off the green, so the
  // light goes out and Lever0 has to be pulled back before the win.
  pull("Lever0", 280);
  EXPECT_NEAR(AngleOf("Lever0"), 239, 1.01f);
  EXPECT_FALSE(IsShown("Gauge0/Light"));

  pull("Lever1", 150);
  pull("Lever2", 185);
  EXPECT_FALSE(TheMinigame()->Finished());
  pull("Lever0", 210);
  ExpectWin();
}

// A dragged ring whose snap takes no time stays where it was dropped, within its tolerance, and the puzzle is won; the
// button's and the turntable's turns of 0 seconds are made at once.
TEST_F(Turning, ATurnOfNoTimeIsMadeAtOnceButARingOfNoSnapTimeStaysPut) {
  const auto open = [&](const std::string& objects) {
    // The old player is destroyed before the next is built. With a single reset the new one would
    // be made while the old one still existed.
    player.reset();
    player.reset(new Player(Player::InYaml("  - {use: kit/minigame, Minigame: {showDescription: false}}" + objects)));
    player->Step(2);
  };
  open(R"(
  - name: Ring
    rotation: 350
    SpriteRenderer: {sprite: shapes/gear, size: [4, 4]}
    CircleCollider: {radius: 2}
    TqRingsRotation: {finishMinigame: true, rings: [{ring: ., alloweAngleOffset: 20, correctAngle: 0, rotationTime: 0}]})");
  Swing("Ring", 1.5f, 0, 25);
  player->Step(3);
  // 350 + 25 is 15 past a full turn, and the drag's late start takes off some more. About 10 is
  // within the allowed 20 of the correct 0, so the puzzle is won without the ring being moved to
  // 0.
  EXPECT_NEAR(AngleOf("Ring"), 10, 2) << "the swing, less the pixels before a drag begins";
  EXPECT_TRUE(TheMinigame()->Finished());

  open(R"(
  - name: Knob
    BoxCollider: {}
    EventTrigger: {pointerDown: {call: TqButtons2Rotation.ChangeState, with: .}}
    TqButtons2Rotation: {buttons: [{button: ., angleToRotate: 90, rotationTime: 0, correctAngle: 180}]})");
  player->Tap("Knob");
  player->Step(2);
  EXPECT_EQ(AngleOf("Knob"), 90);

  open(R"(
  - {name: Base, SpriteRenderer: {sprite: shapes/gear, size: [3, 3]}}
  - {name: Slot, each: [-1, 1], position: [$it, 0], children: [{name: Token$i}]}
  - name: Button
    position: [0, -2.5]
    SpriteRenderer: {sprite: ui/round_plain}
    CircleCollider: {}
    TqSpriteButton: {normalSprite: ui/round_plain, pressedSprite: ui/round_plain}
  - name: Table
    TqCircleClickRotation:
      canPlay: true
      rotationTime: 0
      rotationButton: [{button: /Button, rotationBase: /Base, childSlots: [/Slot0, /Slot1], rotationAngle: 180}])");
  player->Tap("Button");
  player->Step(3);
  // The slots lie at -1 and 1 around the base, so half a turn swaps their tokens.
  EXPECT_EQ(FindObject("Token0")->Parent()->Name(), "Slot1");
}

// Without a speed the turn is counted but not shown, and the next tap is taken at once.
TEST(TurningPuzzles, ARingWithoutSpeedCountsItsTurnsUnseen) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - name: Ring
    SpriteRenderer: {sprite: shapes/gear, size: [3, 3]}
    CircleCollider: {radius: 1.5}
    TqRingsTapRotation: {finishMinigame: true, rings: [{ring: ., tapRotation: 90, correctAngle: 180}]})");
  player.Step(2);
  for (int tap = 0; tap < 2; ++tap) {
    player.Tap("Ring");
    player.Step(4);
  }
  // Two taps of 90 count up to the correct 180, while the ring itself still shows 0.
  EXPECT_TRUE(TheMinigame()->Finished());
  EXPECT_EQ(FindObject("Ring")->Angles().z, 0);
  EXPECT_FALSE(Logged("/Ring"));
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
      {"TqButtons2Minigame: {}, EventTrigger: {pointerDown: {call: TqButtons2Minigame.ChangeState, with: .}}",
       "no entry"},
      {"TqCircleClickRotation: {rotationButton: [{}]}", "no button"},
      {"TqRoofButtons: {randomize: true, roofTile: [{tile: .}]}", "no columns"},
      {"TqPullHandle: {handles: [{}]}", "no object"},
      {"Gravity05RotatingNumbers: {}, EventTrigger: {pointerDown: {call: Gravity05RotatingNumbers.SwapChildren, with: "
       "0}}",
       "no group"}};
  for (const auto& [components, complaint] : cases) {
    // Without this a complaint from an earlier case could satisfy a later one.
    ClearLog();
    Player player = Player::InYaml(
        fmt::format("  - use: kit/camera\n  - name: Other\n  - {{name: Board, BoxCollider: {{}}, {}}}", components),
        {.bare = true});
    // Some of the cases complain only when their trigger is pressed, so each board is tapped,
    // whether it has a trigger or not.
    player.Tap("Board");
    player.Wait(1.5f);
    // One and the same line must name the object and hold the complaint.
    EXPECT_THAT(LoggedLines(), testing::Contains(AllOf(testing::HasSubstr("/Board"), testing::HasSubstr(complaint))))
        << components;
  }
}

TEST(TurningPuzzles, PlayThroughTheFirstSoundOnTheirObjectOnTheEffectsChannel) {
  for (const char* puzzle :
       {"TqRingsRotation: {}", "TqRingsTapRotation: {}", "TqPantry03Rotation2: {}", "TqPullHandle: {}"}) {
    Player player =
        Player::InYaml(fmt::format("- {{name: Puzzle, TqSound: {{audioType: MUSIC}}, {}}}", puzzle), {.bare = true});
    player.Step();
    const Ref<Object> object = FindObject("Puzzle");
    const std::vector<Ref<TqSound>> sounds = object->GetAll<TqSound>();
    // The scene gives the object one sound, so the second was added by the puzzle. The first, set
    // to MUSIC in the scene, must have been switched to SFX.
    ASSERT_EQ(sounds.size(), 2u) << puzzle;
    EXPECT_EQ(sounds[0]->audioType, AudioSourceType::SFX) << puzzle;
  }
}

}  // namespace
}  // namespace game
