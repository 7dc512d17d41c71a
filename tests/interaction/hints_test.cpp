/*
 * Checks what a press of the hint button shows, what it costs, and how a hint list keeps its
 * entries. Hint() presses the button and steps the game, noting each place where the circle
 * appears. NameAt() turns such a place into the name of an item or object, so a trail can be
 * compared as a list of names. The tests set the number of hints first and read it again to learn
 * the price. The last two work on the list directly, without the button.
 */
#include "core/profile/game_resources.h"
#include "engine/services/local/local_analytics.h"
#include "interaction/hints/hint_system_mobile.h"
#include "room.h"
#include "support/town.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

int HintsLeft() { return GameResources::Instance()->Hint(); }

/// The name of the slot's item, or else of the candidate, at that place.
std::string NameAt(Vec2 place, const std::vector<std::string>& candidates) {
  // Filled slots are tried first, so an item in the bar wins over a candidate at the same place.
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    if (Near(place, Vec2(slot->Owner().Position()), 0.01f)) return slot->item->Name();
  }
  for (const std::string& name : candidates) {
    // A candidate may have been used up or hidden by now, so it is asked whether it is shown
    // before its position is read.
    if (IsShown(name) && Near(place, Vec2(FindObject(name)->Position()), 0.01f)) return name;
  }
  // An unknown place stays in the trail as "?", so the comparison fails visibly and the stop is
  // not lost.
  return "?";
}

/// Presses the button, and lists the stops of the trail until it has come to rest.
std::vector<std::string> Hint(Player& player, const std::vector<std::string>& candidates) {
  player.Tap("HintButton");
  const Ref<Object> circle = FindObject("HintButton")->Child(1);
  std::vector<std::string> stops;
  // Ends after five steps in a row without the lock, and a locked step sets the count back to 0.
  // If the lock holds for three steps, the loop ends after the eighth. A press that does nothing
  // ends it after five.
  for (int calm = 0; calm < 5; calm = *HintSystemMobile::locked ? 0 : calm + 1) {
    // Read before the step, so that a stop is noted when the circle goes from hidden to shown. A
    // circle that stays visible for many steps is listed once.
    const bool wasShown = circle->IsActive();
    player.Step();
    if (circle->IsActive() && !wasShown) stops.push_back(NameAt(circle->Position(), candidates));
  }
  return stops;
}

TEST(Hints, TheyLeadThroughTheParlour) {
  Player player = Player::In("01_02_frontParlour");
  Begin(player);
  GameResources::Instance()->SetHint(20);
  const auto hint = [&] {
    return Hint(player, {"CupboardDoor", "Crate", "Candle", "Bucket", "Plant", "VaseMouth", "BehindThePicture"});
  };

  EXPECT_THAT(hint(), ElementsAre("CupboardDoor"));
  EXPECT_THAT(hint(), ElementsAre("CupboardDoor"));
  EXPECT_EQ(HintsLeft(), 19) << "the same hint again is free";
  player.Tap("CupboardDoor");
  Take(player, "Hammer");
  // For an item already taken, the trail starts at its slot and ends at the place where it is to
  // be used.
  EXPECT_THAT(hint(), ElementsAre("claw_hammer", "Crate"));
  Use(player, "claw_hammer", "Crate");
  Take(player, "Tinder");
  EXPECT_THAT(hint(), ElementsAre("some_tinder", "Candle"));
  Use(player, "some_tinder", "Candle");
  Use(player, "claw_hammer", "PiggyBank");
  Take(player, "Gear");
  EXPECT_THAT(hint(), ElementsAre("Bucket", "Plant"));
  player.Tap("Bucket");
  player.Tap("Plant");
  Take(player, "Tulip");
  EXPECT_THAT(hint(), ElementsAre("VaseMouth"));
  Use(player, "pink_tulip", "VaseMouth");
  EXPECT_THAT(hint(), ElementsAre("BehindThePicture"));
  TapSoon(player, "BehindThePicture");
  player.Wait(0.5f);
  Take(player, "ChestKey");
  Use(player, "chest_key", "Chest");
  Take(player, "MusicBox");
  EXPECT_THAT(hint(), ElementsAre("old_music_box"));
  // Seven different hints were paid for: the cupboard, crate, candle, plant, vase, picture and
  // music box. That takes 20 down to 13, with the repeated first one free.
  EXPECT_EQ(HintsLeft(), 13);
}

Player WithList(const std::string& entries) {
  return InRoom(R"(
  - {use: kit/thing, name: $it, each: [A, B, C], position: [-2, 1], step: [2, 0]}
  - {name: Sign, active: false}
  - {name: List, HintList: {HintObjects: [)" +
                entries + "]}}");
}

TEST(Hints, EntriesDecideWhatIsShownAndPaid) {
  struct Case {
    std::string entries;
    std::vector<std::string> first, second;
    int cost;
  };
  // A repeated hint costs nothing, so A followed by B costs 2 while B twice costs 1. In the fourth
  // case one press shows both A and B for one hint, and the second finds nothing left. In the last
  // case A has no trail and its event removes it, so C comes next, and the two presses together
  // cost 1.
  const Case cases[] = {
      {"", {}, {}, 0},
      {"{obj: A, disabled: true}, {obj: Sign}, {obj: B}", {"B"}, {"B"}, 1},
      {"{obj: A, triggerOnce: true}, {obj: B}", {"A"}, {"B"}, 2},
      {"{obj: A, triggerOnce: true, triggerTwice: true}, {obj: B, triggerOnce: true}", {"A", "B"}, {}, 1},
      {"{obj: A, targeting: true, targetName: Nobody}", {"A"}, {"A"}, 1},
      {"{obj: A, playParticle: false, onHint: {on: List, call: HintList.RemoveFromHint, with: A}}, {obj: C}",
       {},
       {"C"},
       1}};
  for (const auto& [entries, first, second, cost] : cases) {
    SCOPED_TRACE(entries);
    Player player = WithList(entries);
    GameResources::Instance()->SetHint(5);
    EXPECT_EQ(Hint(player, {"A", "B", "C"}), first);
    EXPECT_EQ(Hint(player, {"A", "B", "C"}), second);
    EXPECT_EQ(HintsLeft(), 5 - cost);
  }
}

using HintsInTown = Town;

TEST_F(HintsInTown, AShownHintIsReportedWithItsTask) {
  Enter();
  StartCurrentTask();
  player.WaitFor("Goal");
  Wallet().SetHint(5);
  // The first press finds nothing to show and must not be reported. The goal is added to the list
  // after it, so the single report can come only from the second press.
  Hint(player, {});
  EXPECT_THAT(LocalAnalytics::Events(), testing::Not(testing::Contains("select_hint_1_1"))) << "nothing was shown";
  HintList::GetList()->HintObjects.push_back({.obj = FindObject("Goal"), .dontCheckVisibility = true});
  EXPECT_THAT(Hint(player, {"Goal"}), ElementsAre("Goal"));
  EXPECT_THAT(LocalAnalytics::Events(), testing::Contains("select_hint_1_1").Times(1));
}

TEST(Hints, APressDuringAHintCostsNothing) {
  Player player = WithList("{obj: A, targeting: true, targetName: B}");
  GameResources::Instance()->SetHint(5);
  player.Tap("HintButton");
  player.WaitUntil([] { return IsShown("HintButton/Circle"); });
  // Lets the trail get under way, so that the press inside Hint() falls in its middle. A was
  // passed before Hint() began to watch, which leaves B as the one stop it lists.
  player.Wait(0.3f);
  player.Screenshot("hint");
  EXPECT_THAT(Hint(player, {"A", "B"}), ElementsAre("B"));
  EXPECT_EQ(HintsLeft(), 4);

  HintList::BlockHint(true);
  EXPECT_THAT(Hint(player, {"A", "B"}), ElementsAre());
}

TEST(Hints, AnEmptyWalletGetsOneOnlyInATutorialAndStaysEmpty) {
  Player player = WithList("{obj: A, dontCheckVisibility: true}");
  GameResources::Instance()->SetHint(0);
  EXPECT_THAT(Hint(player, {"A"}), ElementsAre());
  EXPECT_TRUE(IsShown("NoHints"));
  player.PressKey(Key::escape);

  Minigame::StartTutorial("Hints");
  player.WaitUntil([] { return TutorialController::Instance() && TutorialController::Instance()->isPlaying; });
  // Called directly, not by a tap. The trail appears although there are no hints, and the number
  // stays at 0 and does not go below it.
  HintSystemMobile::Instance()->HintBtn();
  player.WaitUntil([] { return IsShown("HintButton/Trail"); });
  EXPECT_EQ(HintsLeft(), 0);
}

TEST(HintList, ScenesMayPutAnObjectAtAPlaceButNotBeyondTheEnd) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: $it, each: [A, B, C], position: [-2, 1], step: [2, 0]}
  - {name: List, HintList: {HintObjects: [{obj: A}]}}
  - use: kit/thing
    name: Wiring
    position: [0, -2]
    EventTrigger: {pointerDown: [{on: List, call: HintList.AddToHint, with: B}, {on: List, call: HintList.AddToHint, with: {obj: C, index: 0}}]})");
  player.Tap("Wiring");
  const auto list = HintList::GetList();
  // B is added without an index and goes to the end, giving A, B. C then goes in at 0, giving C,
  // A, B.
  EXPECT_THAT(list->HintObjects, ElementsAre(testing::Field(&HintObject::obj, FindObject("C")),
                                             testing::Field(&HintObject::obj, FindObject("A")),
                                             testing::Field(&HintObject::obj, FindObject("B"))));
  list->HintObjects.pop_back();
  // Two entries are left, so 2 is the end and is allowed, while 3 lies beyond it and throws.
  EXPECT_THROW(list->AddToHint(FindObject("B"), 3), std::out_of_range);
  list->AddToHint(FindObject("B"), 2);
  EXPECT_EQ(list->HintObjects.back().obj, FindObject("B"));
}

TEST(HintList, AnObjectIsListedOnceWhereItWasFirstPut) {
  Player player = WithList("{obj: A}");
  const auto list = HintList::GetList();
  // Here an index past the end means the end, unlike AddToHint, which throws. The list runs A, B,
  // then C, A, B. Putting B first changes nothing, as it is listed already, and removing A leaves
  // C, B.
  list->AddToHintObject(99, {.obj = FindObject("B")});
  list->AddToHintFirst(FindObject("C"));
  list->AddToHintFirst(FindObject("B"));
  list->RemoveFromHint(FindObject("A"));
  list->DisableHint(FindObject("A"));
  EXPECT_THAT(list->HintObjects, ElementsAre(testing::Field(&HintObject::obj, FindObject("C")),
                                             testing::Field(&HintObject::obj, FindObject("B"))));
  EXPECT_TRUE(Logged("TQ:There is no object A in hint list that you want to disable."));
}

}  // namespace
}  // namespace game
