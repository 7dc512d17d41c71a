/*
 * Presses the hint button in small rooms and works out from the flight of its trails what the hint
 * pointed at. Hint records where Trail and TrailToTarget are in each frame and takes the centre of
 * their last circling as the target, which the tests compare with an object's position. The
 * registers of items, slots and zones are shared through HintSystem, and most tests fill them by
 * hand once the room exists, because the entries are built from its objects. A press also starts a
 * refill that blocks the button, so a test that presses twice has to wait, unless the first hint
 * cost nothing.
 */
#include "desktop/ui/hints/hint_system.h"

#include "desktop/ui/hints/hint_entry.h"

#include "core/edition/desktop_front_end.h"
#include "core/map/scene_controller.h"
#include "desktop/ui/hud/ui_manager.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "interaction/hand/hand_control.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/zones/zone_trigger_control.h"
#include "support/player.h"

namespace game {

/// The interface's inventory bar, as far as hints need it.
class BarDouble : public Component, public DesktopHud {
  // The bar is set before the role is taken, so whoever looks up the interface from then on finds
  // an inventory in it. Its one slot shows the door key.
  void OnCreate() override {
    Inventory = &Owner();
    DesktopHud::TakeRole();
  }
  void ActivateInventoryImages() override {}
};

DESCRIBE(BarDouble, Component);

namespace {

using namespace support;

/// A room with the hint button in its interface. The refill takes six seconds, a second for each bead.
constexpr std::string_view kRoom = R"(
  - use: kit/camera
  - use: kit/items
  - {name: Levels, DifficultySystem: {hintRechargeTime: 6}}
  - name: Interface
    Canvas: {camera: Main Camera, order: 100}
    children:
      - {use: desktop/hints, position: [-90, 90], Widget: {anchor: BottomRight, size: 108}}
      - name: Bar
        position: [0, 60]
        Widget: {anchor: Bottom, size: [400, 90]}
        Layout: {spacing: 10}
        BarDouble: {}
        children: [{use: inventory/slot, ItemSlotBehaviour: {item: items/door_key}}])";

Player InRoom(const std::string& objects, const std::string& scene = "test") {
  Setup setup{.edition = "desktop", .bare = true};
  // The extra objects are pasted straight after the room's list, so they must begin with a line
  // break and keep its indent of two spaces. The scene's name matters to the tests of the window
  // view.
  setup.files["scenes/" + scene + ".yaml"] = "objects:" + std::string(kRoom) + objects;
  // An empty scene to leave for, so that a test can see what goes away with the room.
  setup.files["scenes/yard.yaml"] = "objects: []";
  return Player::In(scene, std::move(setup));
}

/// The centre of a circle through three points.
Vec2 CentreOf(Vec2 a, Vec2 b, Vec2 c) {
  // This is zero when the three points lie on one line, and then there is no centre, so callers
  // must pass points from a real arc. For (1, 0), (0, 1) and (-1, 0) it is 2 * (1 + 0 + 1) = 4,
  // both sums below come to 0, and the centre is (0, 0).
  const float d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const auto squared = [](Vec2 p) { return glm::dot(p, p); };
  return Vec2(squared(a) * (b.y - c.y) + squared(b) * (c.y - a.y) + squared(c) * (a.y - b.y),
              squared(a) * (c.x - b.x) + squared(b) * (a.x - c.x) + squared(c) * (b.x - a.x)) /
         d;
}

/// Where a trail went, and for how long it was out.
struct Flight {
  Vec2 target{0};
  float radius = 0;
  float seconds = 0;
};

/// Presses the button and follows both trails until they are put away: each circles its target at the end.
std::map<std::string, Flight> Hint(Player& player) {
  player.Tap("HintButton");
  std::map<std::string, std::vector<Vec2>> paths;
  // At the 60 frames a second by which Flight counts, 400 frames are about 6.7 seconds, enough for
  // one trail to reach its target and for the second to go on from there.
  for (int frame = 0; frame < 400; ++frame) {
    for (const char* trail : {"Trail", "TrailToTarget"}) {
      // Positions are kept only while the trail is out, so the length of a path is also the time
      // it was shown.
      if (IsShown(trail)) paths[trail].push_back(Vec2(FindObject(trail)->Position()));
    }
    if (frame == 50) player.Screenshot("hint_trail");
    player.Step();
  }
  std::map<std::string, Flight> flights;
  for (const auto& [trail, path] : paths) {
    const size_t n = path.size();
    // A trail that never came out, or was out for under 50 frames, is missing from the result, and
    // tests read that as no hint. The limit also keeps the index n - 40 below within the path.
    if (n < 50) continue;
    // Three points spread over the last 40 frames, about two thirds of a second, lie far enough
    // apart on the final circle to fix its centre well; neighbouring frames would be almost on a
    // line.
    const Vec2 centre = CentreOf(path[n - 1], path[n - 20], path[n - 40]);
    flights[trail] = {centre, glm::distance(centre, path[n - 1]), static_cast<float>(n) / 60};
  }
  return flights;
}

Vec2 At(const std::string& name) { return Vec2(FindObject(name)->Position()); }

bool IsUsable() { return Find<Button>("HintButton")->interactable; }

float BeadAlpha(int bead) { return Find<Image>(fmt::format("Hint/Fluid/Drop{}", bead))->FadeAlpha(); }

TEST(HintButton, WithNothingRegisteredItPointsAtAnExitElseADummyElseNowhere) {
  struct Case {
    std::string objects;
    std::optional<std::string> target;
  };
  // The first room holds both a dummy and an exit, so the Door as target shows that the exit is
  // preferred, not merely found.
  const Case cases[] = {{R"(
  - {name: Dummy, tag: Dummy, position: [-3, 1]}
  - {name: Door, tag: Exit, position: [4, -1]})",
                         "Door"},
                        {"\n  - {name: Shelf, tag: Dummy, position: [-3, 1]}", "Shelf"},
                        {"", std::nullopt}};
  for (const auto& [objects, target] : cases) {
    SCOPED_TRACE(objects);
    Player player = InRoom(objects);
    const Vec2 button = At("HintButton");
    const auto flights = Hint(player);
    EXPECT_FALSE(flights.contains("TrailToTarget"));
    ASSERT_EQ(flights.contains("Trail"), target.has_value());
    if (!target) continue;
    const Flight& flight = flights.at("Trail");
    EXPECT_TRUE(Near(flight.target, At(*target), 0.02f));
    EXPECT_NEAR(flight.radius, 0.8f, 0.02f);
    // The trail covers 10 units a second and then circles for 1.5 seconds: with 8 units to go it
    // is out for 0.8 + 1.5 = 2.3 seconds.
    EXPECT_NEAR(flight.seconds, glm::distance(button, At(*target)) / 10 + 1.5f, 0.05f);
  }
}

TEST(HintButton, IsTheOneOfTheInterface) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: kit/items
  - use: desktop/interface
  - {name: Gate, tag: Exit, position: [4, -1]})",
                                 {.edition = "desktop", .bare = true});
  // The real interface replaces the double here, and has to be shown before its button can be
  // pressed.
  UIManager::Instance()->SetUI(true);
  player.Step();
  const auto flights = Hint(player);
  ASSERT_TRUE(flights.contains("Trail"));
  EXPECT_TRUE(Near(flights.at("Trail").target, At("Gate"), 0.02f));
}

TEST(HintButton, APressEmptiesTheFluidWhichRefillsBeadByBeadBeforeTheButtonWorksAgain) {
  Player player = InRoom("\n  - {name: Door, tag: Exit, position: [4, -1]}");
  player.Tap("HintButton");
  EXPECT_TRUE(Find<AudioSource>("HintButton")->IsPlaying());
  EXPECT_FALSE(IsUsable());
  player.Wait(0.5f);
  // Six seconds over six beads make one second each: after half a second the first is half full
  // and the second still empty. Five seconds later the fifth is full and the last half full, and
  // the button comes back only when that one is done.
  EXPECT_NEAR(BeadAlpha(0), 0.5f, 0.05f);
  EXPECT_EQ(BeadAlpha(1), 0);
  player.Wait(5);
  player.Screenshot("hint_refill");
  EXPECT_EQ(BeadAlpha(4), 1);
  EXPECT_LT(BeadAlpha(5), 1);
  EXPECT_FALSE(IsUsable());
  player.Wait(0.6f);
  EXPECT_EQ(BeadAlpha(5), 1);
  EXPECT_TRUE(IsUsable());

  // The interface shown again makes the button work in mid-refill; a press then starts a second refill beside the
  // first, whose end still gives the button back.
  player.Tap("HintButton");
  player.Wait(2);
  Find<Button>("HintButton")->interactable = true;
  player.Tap("HintButton");
  EXPECT_FALSE(IsUsable());
  // It is now 6.2 seconds since the first press but only 4.2 since the second, so the button can
  // have been given back only by the end of the first refill.
  player.Wait(4.2f);
  EXPECT_TRUE(IsUsable()) << "six seconds after the first press";
}

TEST(HintButton, DoesNothingWhileTheHandHoldsSomething) {
  Player player = InRoom("\n  - {name: Door, tag: Exit, position: [4, -1]}");
  // A full hand stops the press before it has any effect: no trail, no sound, no refill, and the
  // button stays usable.
  HandControl::Instance()->isEmpty = false;
  EXPECT_TRUE(Hint(player).empty());
  EXPECT_FALSE(Find<AudioSource>("HintButton")->IsPlaying());
  EXPECT_TRUE(IsUsable());
  EXPECT_EQ(BeadAlpha(0), 1);
}

/// Nothing in the hint system itself fills the registers, so the tests do, but for the scene's own entries below.
using Items = std::vector<HintSystem::ItemStruct>;
using Slots = std::vector<HintSystem::SlotStruct>;
using Zones = std::vector<HintSystem::ZoneStruct>;

// Builds an entry from the object of that name. One that is missing or hidden gets the place (0,
// 0), and one without an ItemBehaviour borrows the Key's, so a room that uses such a name needs a
// Key in it.
HintSystem::ItemStruct ItemAt(const std::string& name, const std::string& target = "", bool locked = false) {
  const Vec2 at = IsShown(name) ? At(name) : Vec2(0);
  const auto own = ComponentOf<ItemBehaviour>(FindObject(name));
  return {.scene = "test",
          .name = name,
          .x = at.x,
          .y = at.y,
          .locked = locked,
          .target = target,
          .item = own ? own : ComponentOf<ItemBehaviour>(FindObject("Key"))};
}

// The position is read from the scene, so an object of this name must exist already. The entry
// starts out active, and a test that wants otherwise changes it afterwards.
HintSystem::ZoneStruct ZoneAt(const std::string& name, const std::string& sceneToGo, bool visited = false) {
  return {.scene = "test",
          .name = name,
          .sceneToGo = sceneToGo,
          .visited = visited,
          .active = true,
          .x = At(name).x,
          .y = At(name).y};
}

constexpr std::string_view kExit = "\n  - {name: Exit, tag: Exit, position: [4, -1]}";
// The step places Arch at (-4, -1.5) and Hatch at (-2, -1.5). Both are direction zones, whose
// hints show an icon and start no refill.
constexpr std::string_view kThings = R"(
  - {use: kit/thing, name: Key, position: [-3, 1], ItemBehaviour: {item: items/door_key}}
  - {use: kit/thing, name: Door, position: [0, 1], with: {glyph: 🚪}}
  - name: Triggers
    tag: Triggers
    children: [{use: kit/zone, name: $it, each: [Arch, Hatch], position: [-4, -1.5], step: [2, 0], ZoneTriggerControl: {zoneType: direction}}])";

TEST(HintButton, SearchesItemsThenHeldItemsThenZonesBeforeTheExit) {
  struct Case {
    std::string story;
    std::function<void()> fill;
    std::optional<std::string> first, second;
  };
  // An unlocked item that cannot be pointed at still counts as something left to find: it
  // withholds the exit and lets a visited zone be shown. A locked item does not count, so the
  // search falls through to the exit.
  const Case cases[] = {
      {"an item goes on to its target", [] { *HintSystem::items = {ItemAt("Key", "Door")}; }, "Key", "Door"},
      {"a locked item waits", [] { *HintSystem::items = {ItemAt("Key", "Door", true)}; }, "Exit", {}},
      {"an item out of sight is passed over, and keeps the exit from being shown",
       [] { *HintSystem::items = {ItemAt("Nowhere")}; },
       {},
       {}},
      {"a held item goes on to its target", [] { *HintSystem::slots = {{.name = "door_key", .target = "Door"}}; },
       "Slot", "Door"},
      {"a held item that no slot shows is passed over",
       [] { *HintSystem::slots = {{.name = "chest_key", .target = "Door"}}; },
       "Exit",
       {}},
      {"a visited zone waits until there is something to find",
       [] { *HintSystem::zones = {ZoneAt("Arch", "yard", true)}; },
       "Exit",
       {}},
      {"a visited zone is shown while something is left",
       [] {
         *HintSystem::items = {ItemAt("Nowhere")};
         *HintSystem::zones = {ZoneAt("Arch", "yard", true), ZoneAt("Hatch", "cellar")};
       },
       "Arch",
       {}},
      {"the first zone comes first",
       [] { *HintSystem::zones = {ZoneAt("Hatch", "cellar"), ZoneAt("Arch", "yard")}; },
       "Hatch",
       {}}};
  for (const auto& [story, fill, first, second] : cases) {
    SCOPED_TRACE(story);
    Player player = InRoom(fmt::format("{}{}", kThings, kExit));
    // The registers are filled after the room is made, since ItemAt and ZoneAt look up its
    // objects. The room is made afresh for each case, so no refill carries over from the one
    // before.
    fill();
    const auto flights = Hint(player);
    ASSERT_EQ(flights.contains("Trail"), first.has_value());
    if (first) EXPECT_TRUE(Near(flights.at("Trail").target, At(*first), 0.02f));
    ASSERT_EQ(flights.contains("TrailToTarget"), second.has_value());
    if (second) EXPECT_TRUE(Near(flights.at("TrailToTarget").target, At(*second), 0.02f));
  }
}

TEST(HintButton, ADirectionZoneShowsItsIconAndCostsNoRefill) {
  Player player = InRoom(fmt::format("{}{}", kThings, kExit));
  *HintSystem::zones = {ZoneAt("Arch", "yard")};
  player.Tap("HintButton");
  EXPECT_TRUE(IsUsable());
  player.WaitUntil([] { return IsShown("Arch/HintIcon"); }, 2);
  EXPECT_FALSE(IsShown("Hatch/HintIcon"));
  EXPECT_EQ(BeadAlpha(5), 1) << "the fluid stays full";

  // The same zone now costs a refill, which shows that the kind of zone decides and not the
  // register that the hint came from.
  Find<ZoneTriggerControl>("Arch")->zoneType = ZoneType::zoomZone;
  player.Wait(2);
  player.Tap("HintButton");
  EXPECT_FALSE(IsUsable());
}

TEST(HintButton, AHeldItemWhoseTargetLiesBehindAZonePointsAtTheZone) {
  Player player = InRoom(std::string(kThings));
  *HintSystem::slots = {{.name = "chest_key", .target = "Chest"}};
  *HintSystem::zones = {ZoneAt("Arch", "yard"), ZoneAt("Hatch", "cellar")};
  *HintSystem::items = {{.scene = "cellar", .name = "Chest", .locked = true, .item = Find<ItemBehaviour>("Key")}};
  // Arch stands first in the register, so taking the first zone would give Arch. Hatch comes from
  // following the target: Chest is registered in the scene cellar, and Hatch is the zone that
  // leads there.
  for (auto& zone : *HintSystem::zones) zone.active = false;
  const auto flights = Hint(player);
  ASSERT_TRUE(flights.contains("Trail"));
  EXPECT_TRUE(Near(flights.at("Trail").target, At("Hatch"), 0.02f));
}

TEST(HintButton, TheWindowViewChoosesByItsHeight) {
  struct Case {
    std::string story;
    bool lowered;
    std::string objects;
    std::optional<std::string> target;
    /// A target that is not a trigger is aimed this much higher in the lowered view.
    float lift;
    Items items;
  };
  // Both exits are in every such room, one named for each height, so the height of the view has to
  // make the choice. Lowered, Exit_down at (0, -2.5) is aimed at as (0, 4.5), since the lift is 7.
  const std::string exits = R"(
  - {name: Exit_up, tag: Exit, position: [0, 2]}
  - {name: Exit_down, tag: Exit, position: [0, -2.5]})";
  const std::string dummies = R"(
  - {name: upTrigger, tag: Dummy, position: [-2, 2]}
  - {name: upShelf, tag: Dummy, position: [2, 2]}
  - {name: downTrigger, tag: Dummy, position: [-2, -2.5]}
  - {use: kit/thing, name: Key, position: [0, -1], ItemBehaviour: {item: items/door_key}})";
  // The entry names an object that does not exist, so it can never be the target itself, but being
  // unlocked it makes the scene count as unfinished.
  const Items somethingLeft = {{.scene = "01_window_test", .name = "Nowhere"}};
  const Case cases[] = {
      {"lowered, the way down", true, exits, "Exit_down", 7, {}},
      {"raised, the way up", false, exits, "Exit_up", 0, {}},
      {"raised, a trigger waits while nothing is left", false, dummies, "upShelf", 0, {}},
      {"raised, a trigger is shown while something is left", false, dummies, "upTrigger", 0, somethingLeft},
      {"lowered, a trigger is aimed at as it is", true, dummies, "downTrigger", 0, {}}};
  for (const auto& [story, lowered, objects, target, lift, items] : cases) {
    SCOPED_TRACE(story);
    Player player = InRoom(objects, "01_window_test");
    SceneController::bottom = lowered;
    *HintSystem::items = items;
    // The list of cases is built before there is a room, so the component that an entry refers to
    // can be filled in only here.
    for (auto& entry : *HintSystem::items) entry.item = Find<ItemBehaviour>("Key");
    const auto flights = Hint(player);
    ASSERT_EQ(flights.contains("Trail"), target.has_value());
    if (target) EXPECT_TRUE(Near(flights.at("Trail").target, At(*target) + Vec2(0, lift), 0.02f));
  }
}

// The two items are told apart by name: raised, the hint goes to the oilcan, lowered, to the
// bookend, although both are registered and in sight each time.
TEST(HintButton, InTheWindowViewOnlySomeItemsAreShownAtEachHeight) {
  const std::string objects = R"(
  - {use: kit/thing, name: $it, each: [oilcan, bookend], position: [-2, 0], step: [3, 0], ItemBehaviour: {item: items/door_key}}
  - {name: ExitUp, tag: Exit, position: [0, 2]})";
  for (const bool lowered : {false, true}) {
    Player player = InRoom(objects, "01_window_test");
    SceneController::bottom = lowered;
    *HintSystem::items = {ItemAt("oilcan"), ItemAt("bookend")};
    // The entries now belong to some other scene, yet the hint still reaches them, so in this view
    // the scene of an entry does not rule it out.
    for (auto& entry : *HintSystem::items) entry.scene = "elsewhere";
    const auto flights = Hint(player);
    ASSERT_TRUE(flights.contains("Trail"));
    // The bookend stands at (1, 0), so the lowered view aims at (1, 7); the oilcan is aimed at
    // where it is, (-2, 0).
    EXPECT_TRUE(Near(flights.at("Trail").target, lowered ? At("bookend") + Vec2(0, 7) : At("oilcan"), 0.02f));
  }
}

TEST(HintButton, ZonesAndDummiesCanBePutBackOrForward) {
  Player player = InRoom(std::string(kThings) + R"(
  - name: Dummies
    children: [{name: $it, each: [Shelf, Stool, Shelf], tag: Dummy, position: [-3, 2], step: [2, 0]}])");
  const auto hintedDummy = [&] {
    const auto flights = Hint(player);
    player.Wait(5);
    // Two of the dummies share the name Shelf, so the one hinted at is recognised by its place and
    // reported by its index among the siblings, or -1 if none is near.
    for (const Ref<Object>& dummy : FindObject("Dummies")->Children()) {
      if (Near(flights.at("Trail").target, Vec2(dummy->Position()), 0.02f)) return dummy->SiblingIndex();
    }
    return -1;
  };
  const auto hinter = HintSystem::Instance();
  hinter->SetLowPriorityDummy("Shelf");
  EXPECT_EQ(FindObject("Dummies")->Child(0)->Name(), "Stool");
  EXPECT_EQ(hintedDummy(), 0);
  // One Shelf comes forward, not both: the order becomes Shelf, Stool, Shelf, whereas moving both
  // would leave Stool at index 2.
  hinter->SeHighPriorityDummy("Shelf");
  EXPECT_EQ(FindObject("Dummies")->Child(0)->Name(), "Shelf");
  EXPECT_EQ(FindObject("Dummies")->Child(1)->Name(), "Stool");

  // At the top of the scene too.
  const Ref<Object> shelf = FindObject("Shelf");
  // Without a parent the shelf's siblings are the roots of the scene, so putting it back must make
  // it the last of those.
  shelf->SetParent(nullptr);
  shelf->SetSiblingIndex(0);
  hinter->SetLowPriorityDummy("Shelf");
  EXPECT_EQ(shelf->SiblingIndex(), std::ssize(shelf->GetScene()->Roots()) - 1);

  *HintSystem::zones = {ZoneAt("Arch", "yard")};
  hinter->SetLowPriorityZone("Arch");
  EXPECT_EQ(HintSystem::zones->front().name, "Arch") << "alone, it stays where it is";
  HintSystem::zones->push_back(ZoneAt("Hatch", "cellar"));
  // A zone can be named by the scene it leads to as well as by its own name: "yard" is where Arch
  // goes, and Arch moves behind Hatch.
  hinter->SetLowPriorityZone("yard");
  EXPECT_EQ(HintSystem::zones->front().name, "Hatch");
  EXPECT_EQ(HintSystem::ZonesOnSceneCount("test"), 2);
  FindObject("Hatch")->SetActive(false);
  // Hatch is switched off by now, so it is found only when inactive objects are included. After
  // this call it no longer counts as a zone of the scene.
  hinter->UpdateScene(FindObject("Hatch", Inactive::Include));
  hinter->VisitedScene();
  EXPECT_EQ(HintSystem::ZonesOnSceneCount("test"), 1);
  EXPECT_TRUE(HintSystem::ContainZone("Arch").visited);
  // A name that is not registered gives a blank zone rather than a failure, so callers can compare
  // with an empty ZoneStruct.
  EXPECT_EQ(HintSystem::ContainZone("Gate"), HintSystem::ZoneStruct{});
  HintSystem::RemoveZone("Arch");
  EXPECT_FALSE(HintSystem::ZonesOnScene("test"));
}

TEST(HintEntries, AreInTheRegistersWhileTheirThingsAreInPlay) {
  Player player = InRoom(fmt::format("{}{}", kThings, R"(
  - {name: KeyHint, position: [-3, 1], HintEntry: {into: zones, zone: {name: Hatch, sceneToGo: cellar, x: -2, y: -1.5}}}
  - {name: Uses, HintEntry: {into: slots, slot: {name: door_key, target: Door}}}
  - name: Later
    active: false
    position: [1, 2]
    HintEntry: {into: zones, first: true, zone: {sceneToGo: loft}})"));
  const Ref<Object> key = FindObject("Key");
  // Only the target is written by hand. The scene, name, place and item in the register are taken
  // from the key that the entry sits on.
  key->Add<HintEntry>()->item.target = "Door";
  key->SetActive(false);
  key->SetActive(true);
  ASSERT_EQ(HintSystem::items->size(), 1) << "once, however often it comes in";
  EXPECT_EQ(HintSystem::items->front(),
            (HintSystem::ItemStruct{
                .scene = "test", .name = "Key", .x = -3, .y = 1, .target = "Door", .item = Find<ItemBehaviour>("Key")}))
      << "written without a place, an entry is aimed at its thing";
  EXPECT_EQ(HintSystem::slots->front().target, "Door");
  EXPECT_EQ(HintSystem::ZonesOnSceneCount("test"), 1);
  auto flights = Hint(player);
  EXPECT_TRUE(Near(flights.at("Trail").target, At("Key"), 0.02f));
  EXPECT_TRUE(Near(flights.at("TrailToTarget").target, At("Door"), 0.02f));

  // Gone, the key takes its entry along; the zone entry goes with the object that it rides on.
  Destroy(key);
  player.Step();
  EXPECT_TRUE(HintSystem::items->empty());
  // Later starts inactive, which is why the count above was 1 with two zone entries in the room.
  // Its entry asks to be first and gives no name or place, so it goes ahead of Hatch as "Later"
  // with x = 1.
  FindObject("Later", Inactive::Include)->SetActive(true);
  EXPECT_EQ(HintSystem::zones->front().name, "Later") << "what has just come out comes first";
  EXPECT_EQ(HintSystem::zones->front().x, 1);
  // The Hatch entry sits on KeyHint, not on the zone it names, so switching KeyHint off removes it
  // and leaves Later's alone.
  FindObject("KeyHint")->SetActive(false);
  EXPECT_EQ(HintSystem::zones->size(), 1);
  Scenes::Load("yard");
  player.Step(2);
  EXPECT_TRUE(HintSystem::zones->empty() && HintSystem::slots->empty()) << "and so does the scene";
}

TEST(HintButton, InTheRaisedWindowViewAHeldItemThatNoSlotShowsIsPassedOver) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: Latch, position: [0, 1], with: {glyph: 🔒}}
  - {name: ArrowHint_up, tag: Dummy, position: [3, -1]})",
                         "01_window_test");
  // The oil can comes first in the register but the bar shows only the door key, so the search
  // must go on to the second entry instead of giving up or aiming at a slot that is not there.
  SceneController::bottom = false;
  *HintSystem::slots = {{.name = "oil_can", .target = "Latch"}, {.name = "door_key", .target = "Latch"}};
  const auto flights = Hint(player);
  EXPECT_TRUE(Near(flights.at("Trail").target, At("Slot"), 0.02f)) << "the key's slot, not far off the screen";
  EXPECT_TRUE(Near(flights.at("TrailToTarget").target, At("Latch"), 0.02f));
  *HintSystem::slots = {{.name = "oil_can", .target = "Latch"}};
  // The button takes no further press until the six seconds of refill are over.
  player.Wait(7);
  EXPECT_TRUE(Near(Hint(player).at("Trail").target, At("ArrowHint_up"), 0.02f));
}

}  // namespace
}  // namespace game
