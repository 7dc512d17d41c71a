/*
 * Plays three kinds of ring boards, in which a tap moves a whole ring of gems, tokens or beads on
 * by one place. The scrambled scenes are solved by tapping whatever is hinted until the game is
 * finished, so the tests need no fixed solution. The small YAML boards check how scrambles are
 * counted, when resets are accepted and which settings are refused. Layout is the common way to
 * compare boards before and after a move.
 */
#include "interaction/hints/hint_list.h"
#include "minigames/puzzles/rings/tq_tiles_swap_minigame.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// The wait lets the move end, so that the next tap or look at the board finds everything in its
// slot.
void Press(Player& player, const Target& target) {
  player.Tap(target);
  player.Wait(0.6f);
}

// The limit of 80 taps turns hints that go round in circles into a failure instead of an endless
// test. The assertion leaves only this helper, not the test that called it.
void FollowHints(Player& player) {
  for (int taps = 0; taps < 80 && !TheMinigame()->Finished(); ++taps) {
    ASSERT_EQ(HintList::GetList()->HintObjects.size(), 1u);
    Press(player, FirstHinted());
  }
  player.WaitUntil(MinigameWon);
}

/// The names of the tokens in the slots of a board.
std::string Layout(const char* board) {
  std::string names;
  for (const Ref<Object>& slot : FindObject(board)->Children()) {
    // Boards may hold buttons among their children, so anything not named as a slot is passed
    // over. Each slot must hold a token, as its first child is read without a check.
    if (slot->Name().starts_with("Slot")) names += slot->Child(0)->Name();
  }
  return names;
}

TEST(ScrambledRings, AreWonByTheHintsAfterStrayTapsWithOrWithoutAReset) {
  struct Case {
    const char *scene, *board, *stray;
  };
  for (const Case& each : {Case{"gem_brooch", "Brooch", "Slot4"}, Case{"number_dials", "Board", "Button1"}}) {
    // Odd seeds go on from the stray taps and even seeds reset first, so both paths are played on
    // three scrambles for each scene.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(fmt::format("{} {}", each.scene, seed));
      Player player = Player::In(each.scene, {.seed = seed});
      Begin(player);
      if (seed == 1) player.Screenshot(each.scene);
      const std::string scramble = Layout(each.board);
      const Ref<Object> firstHint = FirstHinted();
      // A stray press before and after the hinted one means that the hints have to lead back from
      // a position that the scramble did not produce.
      for (const Ref<Object>& target : {FindObject(each.stray), firstHint, FindObject(each.stray)})
        Press(player, target);
      if (seed % 2 == 0) {
        player.Tap("Reset");
        // There is no wait after the tap, so the reset has to restore the scramble at once, and
        // with it the very first hint.
        EXPECT_EQ(Layout(each.board), scramble);
        EXPECT_EQ(FirstHinted(), firstHint);
      }
      FollowHints(player);
      EXPECT_EQ(TheMinigame()->isReset, seed % 2 == 0);
    }
  }
}

TEST(GemBrooch, ATapTurnsSixGemsAnticlockwiseOnBothBoards) {
  Player player = Player::In("gem_brooch");
  Begin(player);
  // These follow the gems and not the slots. The parents read after both presses therefore tell
  // where each gem has gone: from place 10 to place 14 on either board.
  const Ref<Object> right = FindObject("Slot10")->Child(0), mirrored = FindObject("Gem10_slot")->Child(0);
  Press(player, "Slot0");
  Press(player, "Slot9");
  EXPECT_EQ(right->Parent()->Name(), "Slot14");
  EXPECT_EQ(mirrored->Parent()->Name(), "Gem14_slot");
  EXPECT_EQ(mirrored->LocalPosition(), Vec3(0));

  // The mirror's slots are made from the last gem to the first.
  std::vector<std::string> made;
  for (const Ref<Object>& each : FindObject("Gem10_slot")->Parent()->Children()) {
    if (each->Name().ends_with("_slot")) made.push_back(each->Name());
  }
  // The index below is the size less 11, which would wrap round to a huge number on a shorter
  // list. Gem0_slot is last, so Gem10_slot stands ten places before it.
  ASSERT_GT(made.size(), 10u);
  EXPECT_EQ(made.back(), "Gem0_slot");
  EXPECT_EQ(made[made.size() - 11], "Gem10_slot");
}

// Early calls for a reset as the scene starts, while the gems are still switched off. That call
// must neither fire the reset events nor mark the game as reset. Once the board has been on, the
// same call from the button does both.
TEST(Gems, AResetBeforeTheBoardIsFirstSwitchedOnIsIgnored) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    with: {reset: true, onReset: [{on: /Gems, call: TqGemSwap.ResetGems}]}
    Minigame: {showDescription: false}
  - name: Gems
    AnimationEditor: {}
    TqGemSwap:
      pairs: [{slot: ., gem: Gem}]
      onResetEvents: [{call: AnimationEditor.Log, with: undone}]
    children: [{name: Gem}]
  - {name: Early, TqVariable: {onEnableObject: {on: /Gems, call: TqGemSwap.ResetGems}}}
)");
  player.Step(2);
  EXPECT_FALSE(TheMinigame()->isReset) << "the puzzle still counts as won without a reset";
  EXPECT_FALSE(Logged("undone"));
  // The board is inactive at this point, so the search has to include inactive objects.
  FindObject("Gems", engine::Inactive::Include)->SetActive(true);
  player.Step(2);
  player.Tap("Reset");
  player.Wait(0.5f);
  EXPECT_TRUE(TheMinigame()->isReset);
  EXPECT_EQ(TimesLogged("undone"), 1);
}

// The second event asks for another reset 0.2 seconds into the first. If that were accepted, each
// reset would start the next and the log would fill up; the wait of 0.5 seconds is long enough to
// show it.
TEST(Gems, AResetThatItsOwnEventsCallForAgainRunsOnce) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    with: {reset: true, onReset: [{on: /Gems, call: TqGemSwap.ResetGems}]}
    Minigame: {showDescription: false}
  - name: Gems
    AnimationEditor: {}
    TqGemSwap:
      pairs: [{slot: ., gem: Gem}]
      onResetEvents: [{call: AnimationEditor.Log, with: undone}, {eventDelay: 0.2, eventTotrigger: {on: /Gems, call: TqGemSwap.ResetGems}}]
    children: [{name: Gem}]
)");
  FindObject("Gems", engine::Inactive::Include)->SetActive(true);
  player.Step(2);
  player.Tap("Reset");
  player.Wait(0.5f);
  EXPECT_EQ(TimesLogged("undone"), 1);
  player.Tap("Reset");
  player.Wait(0.5f);
  EXPECT_EQ(TimesLogged("undone"), 2) << "open again once its events have fired";
}

// Slot0 asks for Game, which is no token, so the board can never be won and the hints run on to
// their end. The ring of Still has a single place, so its presses change nothing and need no
// undoing.
TEST(NumberDials, EveryScramblePressIsUndoneByOneLessPressThanItsRingIsLong) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false, onStartEvents: [{on: /Game, call: SetActive, with: true}]}}
  - name: Game
    TqNeighborClickSwap:
      rotations: [{button: Turn, neighborToSwap: [Slot*], mpNeighborToSwap: []}, {button: Still, neighborToSwap: [Slot0], mpNeighborToSwap: []}]
      usingMinipanel: false
      solution: [{slot: Slot0, correctChild: Game}]
    children:
      - {name: Slot, repeat: 3, children: [{name: Token$i}]}
      - {name: Turn, position: [-2, -2], SpriteRenderer: {sprite: shapes/square}, BoxCollider: {}}
      - {name: Still, position: [2, -2], SpriteRenderer: {sprite: shapes/square}, BoxCollider: {}}
)");
  // Five turns of a ring of three leave it two places on, hence Token1 in Slot0. Undoing each turn
  // with two more makes ten presses, and five and ten together are five full rounds.
  player.Step(4);
  // The ten presses take turns, so the three-place ring went round five times and waits for five times two presses.
  EXPECT_EQ(Layout("Game"), "Token1Token2Token0");
  int presses = 0;
  // The limit of 20 is twice the number expected, so a surplus of hints shows up as a wrong count
  // and not as a hang.
  for (; presses < 20 && !HintList::GetList()->HintObjects.empty(); ++presses) {
    EXPECT_EQ(FirstHinted(), FindObject("Game/Turn"));
    Press(player, FirstHinted());
  }
  EXPECT_EQ(presses, 10);
  EXPECT_EQ(Layout("Game"), "Token0Token1Token2");
}

TEST(NumberDials, OneButtonIsEnoughToScrambleAndSlotsReportEachChange) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    with: {reset: true, onReset: [{on: /Game, call: TqNeighborClickSwap.ResetGame}]}
    Minigame: {showDescription: false, onStartEvents: [{on: /Game, call: SetActive, with: true}]}
  - name: Game
    BoxCollider: {}
    AnimationEditor: {}
    TqNeighborClickSwap:
      rotations: [{button: ., neighborToSwap: [Slot*], mpNeighborToSwap: []}]
      usingMinipanel: false
      solution:
        - {slot: Slot0, correctChild: Token2, onCorrect: [{call: AnimationEditor.Log, with: came}], onWrong: [{call: AnimationEditor.Log, with: went}]}
        - {slot: Slot1, correctChild: Game}
    children: [{name: Slot, repeat: 3, children: [{name: Token$i}]}]
)");
  player.Step(4);
  // All ten scrambling presses fall to the one button. Ten turns of three places are three rounds
  // and one turn more, which brings Token2 to Slot0.
  EXPECT_EQ(Layout("Game"), "Token2Token0Token1");
  for (int press = 0; press < 3; ++press) Press(player, "Game");
  // Token2 came once with the scramble. The first press takes it away, the second swaps one wrong
  // token for another and reports nothing, and the third brings it back.
  EXPECT_EQ(std::pair(TimesLogged("came"), TimesLogged("went")), std::pair(2, 1));

  // A reset puts every token back in the middle of its slot, wherever it lay before.
  const Ref<Object> token = FindObject("Game/Slot0")->Child(0);
  token->SetLocalPosition({0.3f, 0, 0});
  Press(player, "Game");
  player.Tap("Reset");
  EXPECT_TRUE(token->Parent() == FindObject("Game/Slot0") && token->LocalPosition() == Vec3(0));
}

TEST(BeadRings, AreWonBySwappingWhateverTheTurnsBringToTheButtons) {
  Player player = Player::In("bead_rings");
  Begin(player);
  player.Screenshot("bead_rings");
  const Vec3 next = FindObject("Left1")->Position();
  // This refers to the live list, so later reads show the new order, while first and last below
  // keep hold of the beads themselves.
  const std::vector<TqTilesSwapMinigame::TileColored>& ring = Find<TqTilesSwapMinigame>("Rings")->group.at(0).group;
  const Ref<Object> first = ring.at(0).tile, last = ring.back().tile;
  player.Tap("Turn");
  player.Step();
  EXPECT_EQ(ring.at(0).tile, first) << "the ring takes its new order once the beads have moved on";
  player.Wait(0.6f);
  EXPECT_EQ(ring.at(0).tile, last);
  EXPECT_EQ(FindObject("Left0")->Position(), next);
  // The moves follow on from the turn made above and would not solve the board without it. T
  // turns, L and R use the two swap buttons. The board is checked before each move, so only the
  // last of the fifteen may win.
  for (const char move : std::string_view("TLRTLTTTTLTLRTL")) {
    EXPECT_FALSE(TheMinigame()->Finished());
    Press(player, move == 'T' ? "Turn" : move == 'L' ? "Swap0" : "Swap1");
  }
  EXPECT_TRUE(IsShown("Left0/Glow"));
  EXPECT_LT(FindObject("Right3")->Position().x, -2) << "a red bead that began on the right";
  player.WaitUntil(MinigameWon);
}

TEST(BeadRings, TheMirrorCopiesChangePlacesAtOnce) {
  Player player = Player::InYaml(R"(
  - {name: Bead, repeat: 2, step: [2, 0]}
  - {name: Small, repeat: 2, step: [1, 0]}
  - name: Beads
    TqTilesSwapMinigame:
      group: [{group: [{tile: Bead0, tileVA: Small0}, {tile: Bead1, tileVA: Small1}]}]
      buttons: [{button: ., second: {tile: 1}}]
    TqVariable: {onEnableObject: {call: TqTilesSwapMinigame.TrySwap, with: .}}
)",
                                 {.bare = true});
  const auto isRightOf = [](const char* one, const char* other) {
    return FindObject(one)->Position().x > FindObject(other)->Position().x;
  };
  // The swap is called as the scene starts. Before any waiting the small copies have already
  // changed places, while the beads themselves are still on their way and arrive within 1.1
  // seconds.
  EXPECT_TRUE(isRightOf("Small0", "Small1"));
  EXPECT_FALSE(isRightOf("Bead0", "Bead1"));
  player.Wait(1.1f);
  EXPECT_TRUE(isRightOf("Bead0", "Bead1"));
}

// The beads start tilted by 30 and must end at 0 even when there is no time to turn them in. The
// second ring has a colour but no beads, and the turn has to pass over it. Positions change within
// the call, the order of the list by the next step.
TEST(BeadRings, ATurnOfNoTimeEndsUprightAtOnceBesideARingWithoutBeads) {
  Player player = Player::InYaml(R"(
  - {name: Bead, repeat: 2, step: [2, 0], rotation: [0, 0, 30]}
  - name: Beads
    TqTilesSwapMinigame:
      rotationDuration: 0
      group: [{group: [{tile: Bead0}, {tile: Bead1}]}, {groupColor: red}]
)",
                                 {.bare = true});
  player.Step();
  const Vec3 next = FindObject("Bead1")->Position();
  Find<TqTilesSwapMinigame>("Beads")->RotateCircles();
  EXPECT_EQ(FindObject("Bead0")->Position(), next);
  EXPECT_EQ(FindObject("Bead0")->Angles().z, 0);
  player.Step();
  EXPECT_EQ(Find<TqTilesSwapMinigame>("Beads")->group.at(0).group.at(1).tile, FindObject("Bead0"));
}

// The gem slot has no neighbours to turn, the bead button points into a board without groups, and
// the dial ring names no button. All of it is reported while the scene loads, before a single
// step.
TEST(Rings, BadSettingsAreReportedAndIgnored) {
  Player player = Player::InYaml(R"(
  - {name: Gems, BoxCollider: {}, TqGemSwap: {pairs: [{slot: ., gem: Gem}], allowedToRotate: [.]}, children: [{name: Gem}]}
  - name: Beads
    TqTilesSwapMinigame: {buttons: [{button: .}]}
    TqVariable: {onEnableObject: {call: TqTilesSwapMinigame.TrySwap, with: .}}
  - {name: Dials, TqNeighborClickSwap: {rotations: [{neighborToSwap: [/Gems, /Beads]}]}}
)",
                                 {.bare = true});
  EXPECT_TRUE(Logged("no six around it") && Logged("a place that does not exist"));
  EXPECT_EQ(TimesLogged("/Dials"), 1) << "a ring without a button";
}

}  // namespace
}  // namespace game
