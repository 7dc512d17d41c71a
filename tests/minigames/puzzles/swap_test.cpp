/*
 * Plays the boards on which pieces are exchanged between slots and the one on which guests change
 * seats, by tapping and then waiting for the movement to end. Row and Seating turn the scene into
 * lists of names, so that an arrangement can be compared as text. FollowHint ties the hints to the
 * board: it makes the exchange that the hint list proposes, and some tests repeat it until the
 * minigame is finished. Small scenes written in YAML cover single rules and odd wiring, such as an
 * object listed twice, destroyed midway or not listed.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "interaction/inventory/bars.h"
#include "minigames/puzzles/swap/puzzle_controller.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// What the slots PREFIX0, PREFIX1 and so on hold.
std::vector<std::string> Row(const std::string& prefix) {
  std::vector<std::string> row;
  // The next index is the number of slots read so far, and the first one missing ends the row, so
  // the numbering must have no gap. An empty slot adds "", and several pieces in one slot run
  // together.
  while (const Ref<Object> slot = FindObject(prefix + std::to_string(row.size()))) {
    std::string& names = row.emplace_back();
    for (const Ref<Object>& piece : slot->Children()) names += piece->Name();
  }
  return row;
}

void TapAndWait(Player& player, const Target& target) {
  player.Tap(target);
  player.Wait(1);
}

void Swap(Player& player, const Target& first, const Target& second) {
  player.Tap(first);
  TapAndWait(player, second);
}

/// Makes the swap that the first usable hint shows.
void FollowHint(Player& player) {
  const auto& entries = HintList::GetList()->HintObjects;
  const auto due = std::ranges::find_if(entries, [](const HintObject& entry) { return bool(entry.obj); });
  ASSERT_TRUE(due != entries.end() && due->targeting);
  // The target is named by its slot, so the piece to tap is the one that lies there now; the slot
  // must be filled.
  Swap(player, due->obj, FindObject(due->targetName)->Child(0));
}

TEST(MoonChart, MoonsArriveInTurnAndAreSwappedIntoOrderWithTheNotebookFollowing) {
  Player player = Player::In("moon_chart");
  Begin(player);
  TapAndWait(player, "LooseFull");
  TapAndWait(player, "LooseNew");
  player.Screenshot("moon_chart");
  Swap(player, "Full", "New");
  EXPECT_THAT(Row("Place"), ElementsAre("Full", "New", "", "", "")) << "no swaps until it is full";
  for (const char* moon : {"LooseHalf", "LooseCrescent", "LooseGibbous"}) TapAndWait(player, moon);

  // Full is drawn at half strength while it is picked; a second tap drops the pick, and so does a
  // completed exchange.
  const auto paleness = [] { return Find<SpriteRenderer>("Full")->Alpha(); };
  player.Tap("Full");
  EXPECT_EQ(paleness(), 0.5f);
  player.Tap("Full");
  EXPECT_EQ(paleness(), 1);
  Swap(player, "Full", "Gibbous");
  EXPECT_EQ(paleness(), 1);
  EXPECT_THAT(Row("Sketch"), ElementsAre("Gibbous_small", "New_small", "Half_small", "Crescent_small", "Full_small"));

  // From Gibbous, New, Half, Crescent, Full this gives New, Gibbous, Half, Crescent, Full, and
  // exchanging Gibbous with Crescent then puts the moons in order.
  Swap(player, "Gibbous", "New");
  EXPECT_FALSE(TheMinigame()->Finished());
  Swap(player, "Gibbous", "Crescent");
  player.WaitUntil(MinigameWon);
}

TEST(MoonChart, TheHintsSolveAnyArrival) {
  std::vector<std::string> moons{"New", "Crescent", "Half", "Gibbous", "Full"};
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    Player player = Player::In("moon_chart", {.seed = seed});
    Begin(player);
    Shuffle(moons);
    for (const std::string& moon : moons) TapAndWait(player, "Loose" + moon);
    // Four swaps are enough for five moons: if each puts one right, the fifth is right as well. An
    // arrival already in order needs none.
    for (int swaps = 0; swaps < 4 && !TheMinigame()->Finished(); ++swaps) FollowHint(player);
    EXPECT_TRUE(TheMinigame()->Finished()) << seed;
  }
}

TEST(MoonChart, ALastArrivalThatSolvesItWinsOnce) {
  Player player = Player::In("moon_chart");
  Begin(player);
  const auto wins = std::make_shared<int>();
  // Listens before the first moon moves, since the win comes with the last arrival here and no
  // swap follows.
  Find<PuzzleController>("Chart")->completedEvents.front().completedEvent.AddListener(wins, [&] { ++*wins; });
  for (const std::string moon : {"New", "Crescent", "Half", "Gibbous", "Full"}) TapAndWait(player, "Loose" + moon);
  player.WaitUntil(MinigameWon);
  EXPECT_EQ(*wins, 1);
}

TEST(HenHouse, BirdsTakeTheNearestFreeNestAndLandExactlyAfterASwap) {
  Player player = Player::In("hen_house");
  Begin(player);
  // With Nest1 shifted it is the nearer one for the chick, which therefore passes over Nest0
  // although that is free too.
  FindObject("Nest1")->Move({-1.7f, 0, 0});
  TapAndWait(player, "LooseChick");
  EXPECT_THAT(Row("Nest"), ElementsAre("", "Chick", "", ""));
  FindObject("Nest1")->Move({1.7f, 0, 0});
  TapAndWait(player, "LooseHen");
  player.Screenshot("hen_house");
  for (const char* bird : {"LooseEgg", "LooseHatchling"}) TapAndWait(player, bird);
  EXPECT_THAT(Row("Nest"), ElementsAre("Hen", "Chick", "Egg", "Hatchling"));

  const Ref<Object> hen = FindObject("Hen");
  TapAndWait(player, hen);
  EXPECT_TRUE(IsShown("Hen/Glow") && hen->LocalScale().x == 1.2f);
  player.Screenshot("hen_house-selected");
  player.Tap("Hatchling");
  // While the birds fly, taps on the others are blocked, so that no second swap starts.
  EXPECT_FALSE(player.CanTap("Egg"));
  player.Wait(1);
  EXPECT_EQ(hen->LocalPosition(), PuzzleController::kRest);
  EXPECT_TRUE(!IsShown("Hen/Glow") && hen->LocalScale() == Vec3(1));
  EXPECT_EQ(hen->Get<SpriteRenderer>()->order, Find<SpriteRenderer>("Egg")->order);

  // The row is now Hatchling, Chick, Egg, Hen; these two swaps lead over Chick, Hatchling, Egg,
  // Hen to Egg, Hatchling, Chick, Hen, which wins.
  Swap(player, "Hatchling", "Chick");
  Swap(player, "Chick", "Egg");
  player.WaitUntil(MinigameWon);
}

TEST(HenHouse, ABoardSwitchedOffInFlightLandsItsBirdsUnderTheBlockerAndPlaysOnWhenBack) {
  Player player = Player::In("hen_house");
  Begin(player);
  // The chick lands in the hen's nest, and so the hen in another.
  FindObject("Nest1")->Move({-1.7f, 0, 0});
  TapAndWait(player, "LooseChick");
  FindObject("Nest1")->Move({1.7f, 0, 0});
  for (const char* bird : {"LooseHen", "LooseEgg", "LooseHatchling"}) TapAndWait(player, bird);
  const std::vector<std::string> before = Row("Nest");
  TapAndWait(player, "Hen");
  player.Tap("Hatchling");
  const Ref<PuzzleController> board = Find<PuzzleController>("Roost");
  // Switches off the component, not its object, so the birds stay in the scene and their flight
  // can be followed to its end.
  board->SetEnabled(false);
  player.Step();
  EXPECT_FALSE(player.CanTap("Egg")) << "the flight goes on";
  player.Wait(1);
  EXPECT_NE(Row("Nest"), before);
  board->SetEnabled(true);
  // Switched on again, the board watches the touches anew, and misses one that begins in its first two frames.
  player.Wait(0.1f);
  // The row after the flight is not spelled out, so the hints finish it. Four birds need three
  // swaps at most, and the limit keeps a wrong hint from looping for ever.
  for (int swaps = 0; swaps < 4 && !TheMinigame()->Finished(); ++swaps) FollowHint(player);
  player.WaitUntil(MinigameWon);
}

TEST(TeaTray, ThingsFromTheInventoryLandOnTheNearestFreePlace) {
  Player player = Player::In("tea_tray");
  Begin(player);
  const auto place = [&](const char* thing, Vec3 point) {
    // Tapping the thing takes it into the inventory, and after the wait it must be the bar's first
    // child; that is tapped to hold it, then the point to lay it down.
    player.Tap(thing);
    player.Wait(2);
    player.Tap(InventoryBar()->Child(0));
    TapAndWait(player, Target::AtWorld(point));
  };
  const auto at = [](const char* name) { return FindObject(name)->Position(); };
  place("Honey", at("Setting2"));
  player.Screenshot("tea_tray");
  // Beside the honey, which covers the middle of its setting.
  place("Cake", at("Setting2") + Vec3(0.7f, 0, 0));
  EXPECT_THAT(Row("Setting"), ElementsAre("", "", "Honey", "Cake"));
  place("Teapot", at("Setting0"));
  // Fills the last place. The tray is full but not in order, and one hinted swap is then enough.
  place("Lemon", at("Setting1"));
  EXPECT_FALSE(TheMinigame()->Finished());
  FollowHint(player);
  player.WaitUntil(MinigameWon);
}

// Lists the guests from left to right by their x, whatever their order under Guests. Call it at
// rest, because two guests pass each other during an exchange.
std::vector<std::string> Seating() {
  std::vector<Ref<Object>> guests = FindObject("Guests")->Children();
  std::ranges::sort(guests, {}, [](const Ref<Object>& guest) { return guest->Position().x; });
  std::vector<std::string> names;
  for (const Ref<Object>& guest : guests) names.push_back(guest->Name());
  return names;
}

TEST(SupperTime, PairsChangeSeatsOneAtATimeUntilAllAreServed) {
  Player player = Player::In("supper_time");
  Begin(player);
  player.Tap("Dog");
  player.Tap("Dog");
  EXPECT_TRUE(Logged("vec je selektovan"));
  player.Tap("Rabbit");
  // This tap falls in the exchange of Dog and Rabbit and must be ignored; otherwise the later tap
  // on Mouse would complete a pair with Bear.
  player.Tap("Bear");
  player.Wait(1.3f);
  EXPECT_THAT(Seating(), ElementsAre("Rabbit", "Bear", "Dog", "Monkey", "Mouse"));
  EXPECT_EQ(Find<SpriteRenderer>("Bear/Glow")->Alpha(), 0) << "picked during the exchange";
  EXPECT_TRUE(IsShown("RabbitDish/Heart"));
  TapAndWait(player, "Mouse");
  player.Screenshot("supper_time");

  // Mouse is still picked, so this exchanges the two and takes Rabbit off the place where its
  // heart shows.
  player.Tap("Rabbit");
  player.Wait(1.3f);
  EXPECT_FALSE(IsShown("RabbitDish/Heart"));
  // The first pair undoes the last exchange. The other three turn Rabbit, Bear, Dog, Monkey, Mouse
  // into Rabbit, Mouse, Bear, Dog, Monkey, and the win may not come sooner.
  for (const auto& [a, b] : {std::pair{"Rabbit", "Mouse"}, {"Mouse", "Bear"}, {"Bear", "Dog"}, {"Dog", "Monkey"}}) {
    EXPECT_FALSE(TheMinigame()->Finished());
    Swap(player, a, b);
    player.Wait(0.5f);
  }
  player.WaitUntil(MinigameWon);
}

TEST(PairSwaps, APickThatTheSceneTakesBackIsNoPartOfTheNextPair) {
  for (const std::string takeBack : {"DeselectAll", "DeselectObject, with: Guest0"}) {
    Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Guests
    TqSwapObjects: {canSwap: true, swapingTime: 0.1, swapableObjects: [{repeat: 3, item: {swapableObject: Guest$i, selectionSprite: Guest$i/Glow}}]}
    children:
      - {name: Guest, repeat: 3, step: [2, 0], BoxCollider: {}, children: [{name: Glow, active: false}],
         EventTrigger: {pointerDown: {on: .., call: TqSwapObjects.SelectObject, with: .}}}
  - {name: Undo, position: [0, 2], BoxCollider: {}, EventTrigger: {pointerDown: {on: Guests, call: TqSwapObjects.)" +
                                       takeBack + "}}}\n",
                                   {.bare = true});
    // If the pick of Guest0 outlived Undo, the tap on Guest2 would exchange those two and leave
    // Guest1 picked alone.
    for (const char* name : {"Guest0", "Undo", "Guest2", "Guest1"}) TapAndWait(player, name);
    EXPECT_THAT(Seating(), ElementsAre("Guest0", "Guest2", "Guest1"));
    // Taking back one object leaves its glow on, while clearing them all hides it.
    EXPECT_EQ(IsShown("Guest0/Glow"), takeBack != "DeselectAll");
  }
}

TEST(PairSwaps, APairChangesPlacesSidewaysAtZeroDepthAndAnExchangeOfNoTimeOnlyUnpicksIt) {
  for (const float seconds : {0.2f, 0.0f}) {
    SCOPED_TRACE(seconds);
    Player player = Player::InYaml(fmt::format(R"(
  - use: kit/camera
  - name: Guests
    TqSwapObjects: {{canSwap: true, swapingTime: {}, swapableObjects: [{{repeat: 2, item: {{swapableObject: Guest$i, selectionSprite: Guest$i/Glow}}}}]}}
    children:
      - {{name: Guest, repeat: 2, step: [2, 1], position: [0, 0, 0.5], BoxCollider: {{}}, RigidBody: {{bodyType: Kinematic}},
         children: [{{name: Glow, active: false}}], EventTrigger: {{pointerDown: {{on: .., call: TqSwapObjects.SelectObject, with: .}}}}}}
)",
                                               seconds),
                                   {.bare = true});
    const std::vector<Ref<Object>> guests{FindObject("Guests/Guest0"), FindObject("Guests/Guest1")};
    const Vec3 first = guests[0]->Position(), second = guests[1]->Position();
    // Each guest takes the other's x, keeps its own y and ends at depth 0: from (0, 0, 0.5) and
    // (2, 1, 0.5) to (2, 0, 0) and (0, 1, 0). With no time to travel they stay, depth included.
    const std::vector<Vec3> ends =
        seconds > 0 ? std::vector{Vec3(second.x, first.y, 0), Vec3(first.x, second.y, 0)} : std::vector{first, second};
    const auto solid = [](const Ref<Object>& guest) {
      return guest->Get<Collider>()->Enabled() && guest->Get<RigidBody>()->simulated;
    };
    player.Tap(guests[0]);
    player.Tap(guests[1]);
    // Even an exchange of 0 seconds is still under way after this wait, so part of its length does
    // not come from swapingTime.
    player.Wait(0.4f);
    EXPECT_TRUE(IsShown("Guest1/Glow") && !solid(guests[0]) && !solid(guests[1])) << "still picked";
    player.Wait(0.2f + seconds);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(guests[i]->Position(), ends[i]);
      EXPECT_FALSE(IsShown(fmt::format("Guest{}/Glow", i)));
      EXPECT_TRUE(solid(guests[i]));
    }
    player.Tap(guests[1]);
    EXPECT_TRUE(IsShown("Guest1/Glow")) << "a new pair begins";
  }
}

TEST(PairSwaps, AnObjectListedTwiceIsPickedInBothEntries) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Guests
    TqSwapObjects:
      canSwap: true
      swapableObjects:
        - {swapableObject: Guest0, selectionSprite: Guest0/Glow, onSelectEvent: {call: AnimationEditor.Log, with: first}}
        - {swapableObject: Guest1, selectionSprite: Guest1/Glow}
        - {swapableObject: Guest0, selectionSprite: Guest0/Ring, onSelectEvent: {call: AnimationEditor.Log, with: again}}
    AnimationEditor: {}
    children:
      - {name: Guest, repeat: 2, step: [2, 0], BoxCollider: {}, children: [{name: Glow, active: false}, {name: Ring, active: false}],
         EventTrigger: {pointerDown: {on: .., call: TqSwapObjects.SelectObject, with: .}}}
)",
                                 {.bare = true});
  // One tap must reach both entries for Guest0, or just one of the two sprites and log lines would
  // appear.
  TapAndWait(player, "Guest0");
  EXPECT_TRUE(IsShown("Guest0/Glow") && IsShown("Guest0/Ring"));
  EXPECT_TRUE(Logged("first") && Logged("again"));
}

TEST(PairSwaps, NothingIsPickedWhileSwappingIsOffAndOnlyThePairsFirstPickIsAnnounced) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Guests
    TqSwapObjects:
      swapingTime: 0.1
      swapableObjects:
        - {swapableObject: Guest0, selectionSprite: Guest0/Glow, onSelectEvent: {call: AnimationEditor.Log, with: Guest0 first}}
        - {swapableObject: Guest1, selectionSprite: Guest1/Glow, onSelectEvent: {call: AnimationEditor.Log, with: Guest1 first}}
        - {swapableObject: Guest2, selectionSprite: Guest2/Glow}
    AnimationEditor: {}
    children:
      - {name: Guest, repeat: 3, step: [2, 0], BoxCollider: {}, children: [{name: Glow, active: false}],
         EventTrigger: {pointerDown: {on: .., call: TqSwapObjects.SelectObject, with: .}}}
  - {name: Open, position: [0, 2], BoxCollider: {}, EventTrigger: {pointerDown: {on: Guests, call: TqSwapObjects.AllowSwaping, with: true}}}
  - {name: Clear, position: [2, 2], BoxCollider: {}, EventTrigger: {pointerDown: {on: Guests, call: TqSwapObjects.DeselectAll}}}
)",
                                 {.bare = true});
  // canSwap is left out of this scene, and without it picking is off until Open calls
  // AllowSwaping.
  TapAndWait(player, "Guest0");
  EXPECT_TRUE(Logged("You can't swap"));
  EXPECT_FALSE(IsShown("Guest0/Glow") || Logged("Guest0 first"));

  TapAndWait(player, "Open");
  TapAndWait(player, "Guest1");
  TapAndWait(player, "Guest0");
  EXPECT_TRUE(Logged("Guest1 first"));
  EXPECT_FALSE(Logged("Guest0 first")) << "the second pick of a pair";

  // Clearing hides every selection sprite, also one that the scene showed on an object never picked.
  FindObject("Guest2")->Child(0)->SetActive(true);
  ASSERT_TRUE(IsShown("Guest2/Glow"));
  TapAndWait(player, "Clear");
  EXPECT_FALSE(IsShown("Guest2/Glow"));
}

TEST(PairSwaps, APickOfAnObjectNotListedIsRefusedAndOneGoneMidwayLeavesTheOtherToMove) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Guests
    TqSwapObjects: {canSwap: true, swapingTime: 0.2, swapableObjects: [{repeat: 2, item: {swapableObject: Guest$i, selectionSprite: Guest$i/Glow}}]}
    children:
      - {name: Guest, repeat: 2, step: [2, 0], BoxCollider: {}, children: [{name: Glow, active: false}],
         EventTrigger: {pointerDown: {on: .., call: TqSwapObjects.SelectObject, with: .}}}
  - {name: Stranger, position: [0, 2], BoxCollider: {}, EventTrigger: {pointerDown: {on: /Guests, call: TqSwapObjects.SelectObject, with: .}}}
)",
                                 {.bare = true});
  TapAndWait(player, "Stranger");
  EXPECT_TRUE(Logged("does not list what was picked"));
  // An exchange switches off the Collider of those who take part, so an enabled one shows that
  // none began.
  EXPECT_TRUE(Find<Collider>("Stranger")->Enabled()) << "no exchange began";

  const Ref<Object> second = FindObject("Guest1");
  const float goal = FindObject("Guest0")->Position().x;
  player.Tap("Guest0");
  player.Tap(second);
  // Falls inside the exchange, so the destruction leaves one partner still to arrive, turn solid
  // again and lose its glow.
  player.Wait(0.3f);
  Destroy(FindObject("Guest0"));
  player.Wait(0.6f);
  EXPECT_EQ(second->Position().x, goal);
  EXPECT_TRUE(second->Get<Collider>()->Enabled() && !IsShown("Guest1/Glow"));
}

TEST(ArrangementPuzzles, AClipCanLetTheSwapBoardEndTheMinigame) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - name: Board
    PuzzleController: {canSwap: true, puzzleSlot: [{slot: Slot0, pieceName: Piece1}, {slot: Slot1, pieceName: Piece0}]}
    ClipPlayer: {playOnEnable: true, clip: {tracks: [{set: PuzzleController.CanFinishMinigame, keys: {0: false, 0.5: true}}]}}
    children: [{name: Slot, repeat: 2, step: [2, 0], children: [{name: Piece$i, BoxCollider: {}}]}]
)");
  // At first the clip sets finishMinigame to false, and from 0.5 seconds on to true. The swap has
  // to come after that, or solving the board would not end the minigame.
  player.Step(2);
  EXPECT_FALSE(Find<PuzzleController>("Board")->finishMinigame);
  player.Wait(1);
  Swap(player, "Piece0", "Piece1");
  EXPECT_THAT(Row("Slot"), ElementsAre("Piece1", "Piece0"));
  EXPECT_TRUE(TheMinigame()->Finished());
}

TEST(ArrangementPuzzles, ReportBadWiringAndNeedNoMinigame) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Empty, PuzzleController: {canSwap: true}}
  - {name: Stray, position: [0, 2], BoxCollider: {}, PuzzlePieceController: {puzzleController: /Empty}}
  - {name: Flat, TqSlidePuzzle: {col: 0, grid: [{}]}}
  - {name: Holey, TqSlidePuzzle: {col: 2, grid: [{slot: /Holey}, {}]}}
  - {name: Torn, TqJigsawMinigame: {partsList: [{}]}}
  - name: Board
    PuzzleController: {canSwap: true, finishMinigame: true, puzzleSlot: [{slot: Slot0, pieceName: Piece1}, {}, {slot: Slot1, pieceName: Piece0}]}
    children: [{name: Slot, repeat: 2, step: [2, 0], children: [{name: Piece$i, BoxCollider: {}}]}]
)",
                                 {.bare = true});
  player.Tap("Stray");
  Swap(player, "Piece0", "Piece1");
  // An empty entry between the two slots does not keep the pieces from changing places, nor does
  // the lack of a minigame to finish.
  EXPECT_THAT(Row("Slot"), ElementsAre("Piece1", "Piece0"));
  for (const char* path : {"/Empty", "/Stray", "/Flat", "/Holey", "/Torn", "/Board"}) EXPECT_TRUE(Logged(path)) << path;
}

}  // namespace
}  // namespace game
