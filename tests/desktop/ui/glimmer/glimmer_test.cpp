/*
 * Runs a small room by the clock and checks where the sparkle shows, then what the description bar
 * says when things are clicked. The shelf mixes things that may glimmer with an inactive one and
 * one that isn't allowed to, and the tests tell them apart by their x position. The times checked
 * follow from the five seconds between glimmers, except where a test takes that pause from a
 * chosen level. Item and zone hints are put straight into the static lists of the hint system.
 */
#include "desktop/ui/glimmer/glimmer_system.h"

#include "desktop/ui/glimmer/black_bar.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/hints/hint_system.h"
#include "desktop/ui/interface_room.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/room.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {
namespace {

using namespace support;

/// Things on a shelf that say what they are; the difficulty leaves five seconds between glimmers.
constexpr std::string_view kShelf = R"(
  - use: desktop/glimmer
  - name: Objects
    children:
      - name: $name
        each:
          - {name: Jug, x: -4, shown: true, glimmer: true}
          - {name: Hidden, x: -3, shown: false, glimmer: true}
          - {name: Plain, x: -2, shown: true, glimmer: false}
          - {name: Cup, x: 0, shown: true, glimmer: true}
          - {name: Bowl, x: 2, shown: true, glimmer: true}
        active: $shown
        position: [$x, 1]
        SpriteRenderer: {sprite: emoji/🫖}
        BoxCollider: {}
        BlackBar: {barText: "The $name says hello.", glimmer: $glimmer}
  - {use: kit/thing, name: Seed, tag: Pickable, position: [4, 1], BlackBar: {barText: Never shown}}
  - {use: kit/thing, name: Key, position: [-2, -1.5], ItemBehaviour: {item: items/door_key}}
)";

// The sparkle is inactive between glimmers, so the search has to include inactive objects.
Ref<Object> Sparkle() { return FindObject("Glimmer/Sparkle", Inactive::Include); }

/// Where the sparkle shows, or none.
std::optional<float> SparkleAt() {
  // The x alone tells which thing glimmers, since those allowed to stand at different places: Jug
  // at -4, Cup at 0, Bowl at 2.
  return Sparkle()->IsActiveInHierarchy() ? std::optional(Sparkle()->Position().x) : std::nullopt;
}

// A hidden bar gives no value, which keeps it apart from a bar that shows an empty text.
std::optional<std::string> BarText() {
  return IsShown("DescriptionBar") ? std::optional(TextOf("DescriptionBar/Words")) : std::nullopt;
}

TEST(Glimmer, ShowsEachAllowedThingOnceInTurn) {
  Player player = InInterfaceRoom("parlour", kShelf);
  // Seconds since the start, each with the x expected then. Nothing shows just before the first
  // five seconds are up, and the first sparkle is gone by 6.7. Hidden at -3 and Plain at -2 are
  // passed over, and after Bowl nothing is left to show.
  const std::pair<float, std::optional<float>> looks[] = {{4.8f, {}}, {5.4f, -4},  {6.7f, {}}, {10.4f, 0},
                                                          {15.4f, 2}, {20.4f, {}}, {25.4f, {}}};
  float now = 0;
  for (const auto& [at, sparkle] : looks) {
    // The table holds times from the start, while Wait takes a span: from 4.8 to 5.4 it is 0.6
    // seconds.
    player.Wait(at - now);
    now = at;
    EXPECT_EQ(SparkleAt(), sparkle) << "at " << at << " s";
    if (at == 10.4f) player.Screenshot("glimmer");
  }
  EXPECT_TRUE(Find<BlackBar>("Jug")->visited && !Find<BlackBar>("Plain")->visited);
}

TEST(Glimmer, WaitsOutAMenuAndAPause) {
  // The case of the scene's name matters: "menu" in small letters holds the glimmer back, "Menu"
  // doesn't.
  for (const auto& [scene, waits] : {std::pair{"menu_parlour", true}, {"Menu_parlour", false}}) {
    Player player = InInterfaceRoom(scene, kShelf);
    player.Wait(5.4f);
    EXPECT_EQ(SparkleAt().has_value(), !waits) << scene;
  }

  Player player = InInterfaceRoom("parlour", kShelf);
  player.Wait(2);
  Time::SetScale(0);
  // These ten seconds pass at scale 0 and don't count. The 2 before and the 3.4 after make 5.4,
  // when the Jug is due.
  player.Wait(10);
  EXPECT_FALSE(SparkleAt());
  Time::SetScale(1);
  player.Wait(3.4f);
  EXPECT_EQ(SparkleAt(), -4);
}

TEST(Glimmer, BeforeAnyLevelIsChosenWaitsForOneAndTakesItsPause) {
  support::Setup setup{.edition = "desktop", .bare = true};
  std::string room = InterfaceRoom(kShelf);
  const std::string chosen = "DifficultySystem: {difficulty: casual, hintRechargeTime: 5, glimmeringInterval: 5}";
  // The text must match the room's own wording exactly. If it isn't found, replace throws and the
  // test fails instead of running with a level already chosen.
  room.replace(room.find(chosen), chosen.size(), "DifficultySystem: {}");
  setup.files["scenes/parlour.yaml"] = room;
  Player player = Player::In("parlour", std::move(setup));
  player.Wait(3);
  EXPECT_FALSE(SparkleAt()) << "no level, no glimmer";
  EXPECT_FALSE(Find<BlackBar>("Jug")->visited);
  const auto difficulty = DifficultySystem::Instance();
  difficulty->difficulty = "casual";
  difficulty->SetDifficulty();
  ASSERT_GT(difficulty->glimmeringInterval, 0);
  // Checks 0.4 seconds before and 0.4 after the pause has run out, counted from the choice. If the
  // three seconds spent without a level counted too, the sparkle would come that much too early.
  player.Wait(static_cast<float>(difficulty->glimmeringInterval) - 0.4f);
  EXPECT_FALSE(SparkleAt());
  player.Wait(0.8f);
  EXPECT_EQ(SparkleAt(), -4) << "the level's pause after it was chosen";
}

TEST(Glimmer, AnItemComesFirstAndAZoneShowsOnce) {
  Player player = InInterfaceRoom("parlour", std::string(kShelf) + R"(
  - {use: kit/thing, name: Pearl, position: [3, -1], ItemBehaviour: {item: hidden/attic/violin}}
  - name: Triggers
    tag: Triggers
    children: [{use: kit/zone, name: Arch, position: [1, -1], with: {size: [1, 1]}, SpriteRenderer: {sprite: emoji/🚪}}])");
  const auto key = Find<ItemBehaviour>("Key");
  HintSystem::items->push_back({.scene = "parlour",
                                .name = "Pearl",
                                .x = 3,
                                .y = -1,
                                .target = "Jug",
                                .item = Find<ItemBehaviour>("Pearl")});  // a hidden object: passed over
  // Second in the list, but the first that may glimmer. Plain stands at x -2 as well, but it isn't
  // allowed to glimmer, so a sparkle there means the Key.
  HintSystem::items->push_back({.scene = "parlour", .name = "Key", .x = -2, .y = -1.5f, .target = "Jug", .item = key});
  HintSystem::zones->push_back({.scene = "parlour", .name = "Arch", .active = true, .x = 1, .y = -1});
  player.Wait(5.4f);
  EXPECT_EQ(SparkleAt(), -2);

  // The Key went first, so the three shelf things are still unvisited. With the items cleared and
  // those three switched off, the zone is what remains.
  HintSystem::items->clear();
  Find<BlackBar>("Jug")->glimmer = Find<BlackBar>("Cup")->glimmer = Find<BlackBar>("Bowl")->glimmer = false;
  player.Wait(5);
  EXPECT_EQ(SparkleAt(), 1);
  EXPECT_TRUE(Find<ZoneTriggerControl>("Arch")->visited);
  player.Wait(5);
  EXPECT_FALSE(SparkleAt()) << "a zone glimmers once";
}

TEST(DescriptionBar, ShowsWhatAThingSaysForThreeSeconds) {
  Player player = InInterfaceRoom("parlour", kShelf);
  WaitForFadeIn(player);
  player.Tap("Jug");
  EXPECT_EQ(BarText(), "The Jug says hello.");
  player.Screenshot("description_bar");
  player.Wait(2);
  player.Tap("Cup");
  EXPECT_EQ(BarText(), "The Cup says hello.");
  // 3.1 seconds after the Jug's click but only 1.1 after the Cup's: a second click changes the
  // words without starting the time again.
  player.Wait(1.1f);
  EXPECT_EQ(BarText(), std::nullopt) << "the first click's time is up";
  EXPECT_FALSE(Find<BlackBar>("Jug")->visited) << "only the glimmer marks a thing";

  // The Seed has a text of its own, but its Pickable tag keeps the bar away.
  player.Tap("Seed");
  EXPECT_EQ(BarText(), std::nullopt) << "what can be picked up says nothing";
  Take(player, "Key");
  player.Tap(SlotOf("door_key"));
  player.Tap("Bowl");
  EXPECT_EQ(BarText(), std::nullopt) << "nor while the hand holds something";

  HandControl::LetGo();
  player.Tap("Bowl");
  Time::SetScale(0);
  // Longer than the three seconds a text lasts, so the bar would be gone if it ran on unscaled
  // time.
  player.Wait(5);
  EXPECT_EQ(BarText(), "The Bowl says hello.") << "a paused game keeps it";
  Time::SetScale(1);
  Destroy(FindObject("Bowl"));
  // Two frames are far less than three seconds, so the bar goes because the Bowl is gone and not
  // because its time is up.
  player.Step(2);
  EXPECT_EQ(BarText(), std::nullopt) << "it goes with its thing";
}

}  // namespace
}  // namespace game
