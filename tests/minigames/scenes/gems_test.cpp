/*
 * Tests a brooch whose five gems are moved by turning the whole ring or by swapping neighbours,
 * with a second board, Mirror, that has to show the same order. The Turning base opens the scene,
 * optionally with a seed for the scramble, and makes the taps. Scrambles differ by seed, so the
 * tests work out the solution from the gems as they lie and do not rely on a fixed list of taps. A
 * small YAML board covers the options that the brooch leaves out.
 */
#include "turning.h"

namespace game {
namespace {

using namespace support;

// This order is that of the sockets round the brooch as well as of the solved gems, so On and the
// goal can be compared entry by entry.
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
    // A breadth-first search over the orders of the gems: each order found is kept with the taps
    // that lead to it. The first way to reach an order is a shortest one, so later ways are
    // dropped. There are only 120 orders, and turning and swapping together reach all of them, so
    // the goal is always found. A brooch already solved gives no taps.
    std::map<Names, Names> ways{{On("Brooch"), {}}};
    for (std::deque<Names> open{On("Brooch")}; !ways.contains(goal); open.pop_front()) {
      Names turned = open.front(), swapped = open.front();
      // The knob moves each gem one socket on and the last to the front: Red, Gold, Green, Blue,
      // Plum becomes Plum, Red, Gold, Green, Blue.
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
  // Held from before the tap, because the swap changes which gem a socket contains.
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
    // The two taps may happen to solve a scramble. The game is then over, with nothing left to
    // reset, so that seed is passed over.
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
  // The board is visible after Show, but play is not yet allowed. The tap on Slot0 must start no
  // swap, and the exit blocker, which appears only during one, stays hidden.
  for (const char* name : {"Show", "Slot0"}) player.Tap(name);
  EXPECT_FALSE(IsShown("Exit"));
  for (const char* name : {"Allow", "Slot0"}) player.Tap(name);
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("Exit"));
  // The slots lie one above the other at x = 0, so the gems make way sideways, one to each side,
  // as they pass halfway through the swap.
  EXPECT_LT(FindObject("Gem0")->Position().x, -0.3f);
  EXPECT_GT(FindObject("Gem1")->Position().x, 0.3f);
  player.Wait(0.6f);
  EXPECT_FALSE(IsShown("Exit"));
  EXPECT_TRUE(IsShown("Slot0/Gem1"));
}

}  // namespace
}  // namespace game
