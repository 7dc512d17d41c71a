/*
 * Plays puzzles in which tokens travel between slots and checks where the tokens stand after a
 * known run of taps. The slot puzzles go through TapSlots, which lets one move end before the next
 * tap, and then ask Holds for the name in a slot. Moves take time, so a test that needs a glide
 * still under way taps the player directly and checks before it waits. Slots named Small belong to
 * a second, smaller display and are read in the same way.
 */
#include "minigames/framework/chores/tokens.h"
#include "minigames/puzzles/tokens/tq_swap_tokens.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

std::string Slot(int index) { return fmt::format("Slot{}", index); }

// An empty slot gives an empty string, so results can be joined or compared without a null check.
std::string Holds(const std::string& slot) {
  const Ref<Object> token = TokenIn(FindObject(slot));
  return token ? token->Name() : "";
}

/// Taps each slot, and lets its move end.
void TapSlots(Player& player, const std::vector<int>& slots) {
  for (const int slot : slots) {
    player.Tap(Slot(slot));
    player.Wait(0.4f);
  }
}

TEST(Carousel, HorsesGoRoundEitherWayToTheirColours) {
  Player player = Player::In("carousel");
  Begin(player);
  player.Screenshot("carousel");
  const auto standsOn = [](const char* horse, int slot) {
    return glm::distance(FindObject(horse)->Position(), FindObject(Slot(slot))->Position()) < 0.01f;
  };
  const auto ride = [&](const char* horse) {
    player.Tap(horse);
    player.Wait(0.4f);
  };
  ride("Plum");
  EXPECT_TRUE(standsOn("Plum", 3));
  ride("Green");
  EXPECT_TRUE(standsOn("Green", 0));
  // A second tap during a glide is played after it.
  player.Tap("Green");
  player.Tap("Green");
  player.Wait(0.8f);
  // Green leaves Slot0 on the first tap and returns on the second, so a lost second tap would
  // leave it elsewhere.
  EXPECT_TRUE(standsOn("Green", 0));
  ride("Green");

  for (const char* horse : {"Gold", "Red", "Plum", "Blue", "Green", "Gold", "Red", "Plum", "Blue", "Green", "Gold"})
    ride(horse);
  EXPECT_FALSE(TheMinigame()->Finished());
  ride("Red");
  player.WaitUntil(MinigameWon);
}

TEST(Carousel, EachPointOfARideIsLoggedAsTheHorseSetsOutForIt) {
  Player player = Player::In("carousel");
  Begin(player);
  player.Tap("Gold");
  EXPECT_TRUE(Logged("Moving from 10 toward 11") && Logged("Moving 10"));
  EXPECT_FALSE(Logged("Moving 11"));
  player.Wait(0.4f);
  EXPECT_TRUE(Logged("Moving 11"));
}

TEST(SpiceRack, SlidingTheSpicesHomeWins) {
  Player player = Player::In("spice_rack");
  Begin(player);
  player.Screenshot("spice_rack");
  TapSlots(player, {0, 5});
  EXPECT_EQ(Holds("Slot0"), "Onion");
  TapSlots(player, {4});
  EXPECT_EQ(Holds("Small4"), "");
  EXPECT_EQ(TokenIn(FindObject("Small5"))->LocalPosition(), Vec3(0));
  // One place is free at a time, and each tapped spice slides into the place that the tap before
  // it emptied. The tap on 4 filled Slot5 and freed Slot4, so 1 goes to 4, 0 to 1, 3 to 0, 4 to 3,
  // 1 to 4, 2 to 1 and 5 to 2.
  TapSlots(player, {1, 0, 3, 4, 1, 2, 5});
  player.WaitUntil(MinigameWon);
}

TEST(SpiceRack, AResetDuringAGlidePutsAllBackAndTakesTapsAgain) {
  Player player = Player::In("spice_rack");
  Begin(player);
  TapSlots(player, {4});
  player.Tap("Slot1");
  // What follows means something only while Lemon is still gliding, so the test stops here if taps
  // are already taken.
  ASSERT_FALSE(player.CanTap("Slot0"));
  Find<TqSwapTokens>("Rack")->ResetTokens();
  // Free places add nothing to the joined names. That Slot5 is among the free ones shows below,
  // when Herb slides into it.
  EXPECT_EQ(Holds("Slot1") + Holds("Slot4") + Holds("Slot5") + Holds("Small5"), "LemonGarlic");
  EXPECT_EQ(FindObject("Lemon")->LocalPosition(), Vec3(0));
  TapSlots(player, {2});
  EXPECT_EQ(Holds("Slot5"), "Herb");
  player.Tap("Reset");
  player.Wait(0.2f);
  EXPECT_TRUE(Holds("Slot5").empty() && TheMinigame()->isReset);
}

TEST(SwapTokens, ASlotWithOnlyAnInactiveTokenIsFree) {
  Player player = Player::InYaml(R"(
    - {use: kit/minigame, Minigame: {showDescription: false}}
    - name: Rack
      children:
        - {name: Slot0, BoxCollider: {size: 1}, children: [{name: Pawn, position: [0, 0.2]}]}
        - {name: Slot1, position: [2, 0], BoxCollider: {size: 1}, children: [{name: Rook}]}
        - {name: Slot2, position: [-2, 0], BoxCollider: {size: 1}, children: [{name: Ghost, active: false}]}
        - {name: Slot3, position: [0, 2], BoxCollider: {size: 1}}
      TqSwapTokens:
        finishMinigame: true
        speed: 20
        slots:
          - {slot: Slot0, neighbor: [{each: [1, 2, 3], item: {neighborSlot: Slot$it}}]}
          - {slot: Slot2, neighbor: [{neighborSlot: Slot3}]}
          - {slot: Slot3, correctToken: Pawn})");
  const Ref<Object> pawn = FindObject("Pawn");
  // Tapping Slot2 first moves nothing, as its Ghost is inactive. Pawn then has three neighbours to
  // choose from: Slot1 is taken by Rook, and of the two free ones Slot2 comes before Slot3 in the
  // list.
  TapSlots(player, {2, 0});
  EXPECT_EQ(pawn->Parent()->Name(), "Slot2");
  EXPECT_EQ(Holds("Slot2"), "Ghost") << "the newcomer is its second child";
  EXPECT_NEAR(pawn->LocalPosition().y, 0.2f, 0.001f);
  TapSlots(player, {2});
  EXPECT_EQ(Holds("Slot3"), "Pawn");
  EXPECT_FALSE(TheMinigame()->Finished()) << "Slot2 must end empty, and the ghost counts";
}

TEST(NarrowLane, TheAnimalsPassByTheSiding) {
  Player player = Player::In("narrow_lane");
  Begin(player);
  TapSlots(player, {1});
  player.Screenshot("narrow_lane");
  EXPECT_TRUE(IsShown("Mark2/Offer") && !IsShown("Mark0/Offer"));
  // Neither a place further off nor another animal is a move: the choice is dropped.
  TapSlots(player, {5, 1, 3, 2});
  EXPECT_TRUE(Holds("Slot2").empty() && Holds("Slot5").empty() && !IsShown("Mark2/Offer"));

  // Slots 0 to 4 form the lane, and 5 and 6 the siding that leaves it at 2. The animals from 1 and
  // 0 wait in 6 and 5 while those from 3 and 4 cross to 0 and 1; then 5 goes to 4 and 6 to 3. Each
  // step of a way is two taps, one to choose the animal and one to place it.
  for (const std::vector<int>& way :
       {std::vector{1, 2, 5, 6}, {0, 1, 2, 5}, {3, 2, 1, 0}, {4, 3, 2, 1}, {5, 2, 3, 4}, {6, 5, 2, 3}}) {
    for (size_t i = 1; i < way.size(); ++i) TapSlots(player, {way[i - 1], way[i]});
    EXPECT_EQ(Holds(fmt::format("Small{}", way.back())), "Copy");
  }
  player.WaitUntil(MinigameWon);
}

TEST(MarketSums, SwapsAlongTheLinksMakeTheSums) {
  Player player = Player::In("market_sums");
  Begin(player);
  TapSlots(player, {0, 4});
  EXPECT_EQ(Holds("Slot0"), "Number1");
  // Slots 1 and 4 trade places, and the last tap leaves Slot1 chosen. The next run therefore
  // starts by completing a pair: its first 0 swaps Slot1 with Slot0, and only then do its own
  // pairs begin with 0 and 3.
  TapSlots(player, {1, 4, 1});
  player.Screenshot("market_sums");
  EXPECT_FALSE(IsShown("Link2/Right"));

  // From 1 5 3 / 4 2 6 to 3 6 1 / 5 2 4.
  TapSlots(player, {0, 0, 3, 1, 2, 1, 0, 1, 2, 2, 5});
  EXPECT_TRUE(IsShown("Link2/Right"));
  EXPECT_FALSE(TheMinigame()->Finished());
  // The board stands at 3 1 6 / 5 2 4 here, one swap short of the goal, although one sum is
  // already right.
  TapSlots(player, {1, 2});
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
