/*
 * Plays mouse, finger, wheel and key input into small scenes and checks who hears of it. A scene
 * of YAML objects is set before one camera, a player acts on it, and the ears and listeners write
 * what reaches them into one shared list. Each check of that list also empties it, so the order of
 * actions and checks within a test matters. Picking and physics queries are tested without input,
 * by asking directly what lies at a pixel or a point. Some tests post raw host events to see how
 * they are spread over frames.
 */
#include "engine/input/pointer.h"

#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "support/player.h"

namespace engine {
namespace {

using support::Find;
using support::Player;
using support::Target;
using testing::ElementsAre;
using testing::IsEmpty;

// Both PointerEar and the callbacks made by Listen append here, so the list shows their order
// relative to each other.
PerRun<std::vector<std::string>> heard;

/// What the ears have heard since the last call.
std::vector<std::string> Heard() { return std::exchange(*heard, {}); }

class PointerEar : public Component {
 public:
  void Hear(const std::string& what) const { heard->push_back(Name() + " " + what); }

  int dragFrames = 0;

 private:
  void OnPointerEnter() override { Hear("enter"); }
  void OnPointerExit() override { Hear("exit"); }
  void OnPointerDown() override { Hear("down"); }
  // Drags are counted and not written down, since one arrives per frame and would swamp the list.
  void OnPointerDrag() override { ++dragFrames; }
  void OnPointerUp() override { Hear("up"); }
  void OnPointerClick() override { Hear("click"); }
};
DESCRIBE(PointerEar, Component, ACTIONS(Hear));

/// A camera looks at the objects from z = -10.
Player Among(const std::string& objects, const std::string& edition = "desktop") {
  support::Setup setup;
  setup.edition = edition;
  setup.bare = true;
  // The camera's entry ends without a line break, so the objects passed in must begin with one.
  return Player::InYaml("  - {name: Eye, tag: MainCamera, position: [0, 0, -10], Camera: {}}" + objects, setup);
}

// Adds the entry from code, as opposed to the EventTrigger entries that a scene file writes.
void Listen(const std::string& name, PointerEvent event, const std::string& word) {
  const Ref<Object> object = FindObject(name);
  AddPointerEntry(object, event, Camera::Main(), [=] { heard->push_back(name + " " + word); });
}

// Jar0 stands in the middle of the view and Jar1 three units to its right.
const std::string kTwoJars = "\n  - {name: Jar, repeat: 2, step: [3, 0], BoxCollider: {}, PointerEar: {}}";

TEST(Picking, TheFrontIsNearestThenHighestOrderThenLatest) {
  const Player player = Among(R"(
  - {name: Nearest, position: [0, 0, -1], BoxCollider: {}}
  - {name: Highest, SpriteRenderer: {order: 5}, BoxCollider: {size: [1, 1]}}
  - {name: Earlier, BoxCollider: {}}
  - {name: Later, BoxCollider: {}}
  - {name: Far, position: [0, 0, 1], SpriteRenderer: {order: 9}, BoxCollider: {size: [1, 1]}})");
  // The names are in the expected order from front to back. Each pass disables the collider it
  // found, which uncovers the next. Far comes last in spite of its order of 9, because depth is
  // compared first.
  for (const char* name : {"Nearest", "Highest", "Later", "Earlier", "Far"}) {
    EXPECT_EQ(PickAt({640, 360}).object->Name(), name);
    EXPECT_EQ(ColliderAt({0, 0})->Name(), name);
    SetColliderEnabled(FindObject(name), false);
  }
  EXPECT_FALSE(PickAt({640, 360}));
}

TEST(Picking, QueriesSeeAMoveAtOnceAndARaySkipsItsOwnDepth) {
  const Player player = Among(R"(
  - {name: Piece, BoxCollider: {}}
  - {name: Slot, position: [4, 0, 2], layer: 9, CircleCollider: {radius: 1}})");
  // The ray starts at the depth of Piece and so does not hit it, and Slot is still off to the
  // side.
  EXPECT_FALSE(CastRay({{0, 0, 0}}));
  FindObject("Slot")->SetPosition({0, 0, 2});
  EXPECT_EQ(CastRay({{0, 0, 0}}).collider->Name(), "Slot");
  // The mask leaves out Piece, which is nearer and would be found otherwise.
  EXPECT_EQ(ColliderAt({0, 0}, LayerMask::Only(9))->Name(), "Slot");
  // This point is about 1.13 from the middle of Slot, outside its radius of 1 though inside the
  // square around it.
  EXPECT_FALSE(ColliderAt({0.8f, 0.8f}));
  // The circle reaches from 0.9 to 2.1 along x, so it overlaps the edge of Slot at 1.
  EXPECT_THAT(CollidersInCircle({1.5f, 0}, 0.6f), ElementsAre(Find<Collider>("Slot")));
}

TEST(PointerHooks, DragAndUpStayWithThePressedObjectWhileEnterAndExitGoOn) {
  Player player = Among(kTwoJars);
  player.Tap("Jar0");
  // The click comes before the up.
  EXPECT_THAT(Heard(), ElementsAre("Jar0 enter", "Jar0 down", "Jar0 click", "Jar0 up"));

  player.Press("Jar0");
  // With its collider off, Jar0 is no longer under the pointer and hears the exit, but it keeps
  // the press: all five drag frames and the up are its own.
  SetColliderEnabled(FindObject("Jar0"), false);
  player.MoveTo("Jar1", 5);
  player.Release();
  EXPECT_THAT(Heard(), ElementsAre("Jar0 down", "Jar0 exit", "Jar1 enter", "Jar0 up"));
  EXPECT_EQ(Find<PointerEar>("Jar0")->dragFrames, 5);
  EXPECT_EQ(Find<PointerEar>("Jar1")->dragFrames, 0);

  player.Press("Jar1");
  DestroyNow(FindObject("Jar1"));
  player.Release();
  // No enter comes first, since the pointer was already over Jar1. The up is dropped with the
  // destroyed object.
  EXPECT_THAT(Heard(), ElementsAre("Jar1 down"));
}

TEST(EventTriggers, SceneEntriesRunBeforeThoseFromCodeAndEveryTriggerFires) {
  Player player = Among(R"(
  - {name: Ear, PointerEar: {}}
  - name: Bell
    BoxCollider: {}
    EventTrigger: {pointerDown: [{on: /Ear, call: PointerEar.Hear, with: first}]}
    EventTrigger#2: {pointerDown: [{on: /Ear, call: PointerEar.Hear, with: second}]})");
  Listen("Bell", PointerEvent::Down, "code");
  Listen("Bell", PointerEvent::Click, "click");
  player.Tap("Bell");
  // The entry from code joins the first trigger, behind its scene entry, so it runs before the
  // second trigger does.
  EXPECT_THAT(Heard(), ElementsAre("Ear first", "Bell code", "Ear second", "Bell click"));
  player.Drag("Bell", Target::AtWorld({3, 0, 0}));
  // The press ends away from the bell, so there is no click.
  EXPECT_THAT(Heard(), ElementsAre("Ear first", "Bell code", "Ear second"));
}

TEST(PointerOnWidgets, ComeBeforeTheWorldOnlyWhenTheyStopThePointer) {
  Player player = Among(kTwoJars + R"(
  - name: Screen
    Canvas: {camera: /Eye}
    children: [{name: Veil, Widget: {size: [200, 200]}, Image: {}}])");
  player.Hover("Jar0");
  // The Veil covers Jar0, but nothing on it listens yet, so the pointer goes through to the jar.
  EXPECT_TRUE(Pointer::IsOverAnything() && !Pointer::IsOverWidget());

  Listen("Veil", PointerEvent::Click, "click");
  // The click entry makes the Veil stop the pointer. Jar0 now counts as covered, and the player
  // refuses to tap it.
  EXPECT_THROW(player.Tap("Jar0"), std::runtime_error);
  player.Tap("Veil");
  EXPECT_THAT(Heard(), ElementsAre("Jar0 enter", "Jar0 exit", "Veil click"));
  EXPECT_TRUE(Pointer::IsOverWidget());
  // The physics query knows nothing of widgets, while picking lists the widget before the
  // collider.
  EXPECT_EQ(ColliderAt({0, 0})->Name(), "Jar0");
  const std::vector<Pick> all = PickAllAt({640, 360});
  ASSERT_EQ(Count(all), 2);
  EXPECT_THAT((std::array{all[0].object->Name(), all[1].object->Name()}), ElementsAre("Veil", "Jar0"));
}

TEST(PointerOnWidgets, PassEventsUpwardsAndLoseTheClickToADragAbove) {
  Player player = Among(R"(
  - name: Screen
    Canvas: {camera: /Eye}
    children:
      - name: Shelf
        Widget: {size: [600, 400]}
        children:
          - name: Slot
            Widget: {size: [300, 300]}
            Button: {onClick: [{call: PointerEar.Hear, with: button}]}
            BoxCollider: {}
            PointerEar: {}
            children: [{name: Icon, Widget: {size: [200, 200]}, Image: {hit: true}}])");
  Listen("Shelf", PointerEvent::Enter, "enter");
  Listen("Shelf", PointerEvent::Click, "click");
  player.Tap("Icon");
  // The Icon takes the hit and its parents get the events. The enter reaches both Slot and Shelf,
  // but the click stops at Slot, the nearest that handles it, so Shelf's click entry stays silent.
  // The Button acts last.
  EXPECT_THAT(Heard(), ElementsAre("Slot enter", "Shelf enter", "Slot down", "Slot click", "Slot up", "Slot button"));
  EXPECT_EQ(Pointer::Selected(), FindObject("Slot"));

  // From here on Shelf handles drags, so a press on the Icon that moves becomes its drag and no
  // longer clicks the Button.
  Listen("Shelf", PointerEvent::BeginDrag, "drag");
  player.Drag("Icon", Target::AtPixel({700, 360}));
  EXPECT_THAT(Heard(), testing::AllOf(testing::Contains("Shelf drag"), testing::Not(testing::Contains("Slot button"))));
  player.Tap(Target::AtPixel({5, 5}));
  // A tap on empty space clears the selection.
  EXPECT_FALSE(Pointer::Selected());
}

TEST(Input, TheMouseIsATouchWhosePhasesNeverShareAFrame) {
  Player player = Among("");
  // The press and the move are posted together. The first frame shows only the press, and the move
  // of 5 pixels waits for the second.
  player.host.Post(events::MouseButtonChanged{MouseButton::left, true, {10, 10}});
  player.host.Post(events::MouseMoved{{15, 10}});
  player.Step();
  EXPECT_TRUE(Input::WentDown() && Input::GetTouch(0).phase == Touch::Phase::Began);
  player.Step();
  EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5, 0));
  player.Release();
  EXPECT_TRUE(Input::WentUp() && Input::GetTouch(0).phase == Touch::Phase::Ended);
  player.Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  // Both changes of the key arrive at once, yet down and up are seen in separate frames, so a
  // short press is not lost.
  for (const bool down : {true, false}) player.host.Post(events::KeyChanged{Key::escape, down});
  player.Step();
  EXPECT_TRUE(Input::WentDown(Key::escape));
  player.Step();
  EXPECT_TRUE(Input::WentUp(Key::escape));
}

TEST(Input, QuickTapsOfDifferentFingersAllCountButAPinchIsOnePress) {
  using enum events::FingerChanged::Change;
  Player player = Among(kTwoJars);
  for (const int finger : {7, 8}) {
    for (const auto change : {down, up})
      player.host.Post(events::FingerChanged{change, finger, Target("Jar0").Middle()});
  }
  // Four finger events are waiting, and it takes several frames to play them one after another.
  player.Step(6);
  EXPECT_THAT(Heard(), testing::Contains("Jar0 click").Times(2));

  FindObject("Jar0")->SetLocalScale({3, 3, 1});
  FindObject("Jar1")->SetActive(false);
  player.Pinch("Jar0", 1.2f);
  // A pinch puts down two fingers, but only one of them presses.
  EXPECT_THAT(Heard(), testing::Contains("Jar0 down").Times(1));
}

TEST(Picking, GoesThroughTheTopCameraThatShowsACollider) {
  const Player player = Among(R"(
  - {name: Inset, position: [50, 0, -10], Camera: {depth: 1, viewport: [0, 0, 0.5, 1], cullingMask: [9]}}
  - {name: Floor, BoxCollider: {size: [20, 20]}}
  - {name: Unseen, position: [50, 0, -1], BoxCollider: {}}
  - {name: Gem, position: [50, 0], layer: 9, BoxCollider: {}})");
  // Inset is the upper camera on the left half of the screen and looks at x = 50. Unseen is nearer
  // than Gem, but not on layer 9, which is all that this camera shows.
  EXPECT_EQ(PickAt({320, 360}).object->Name(), "Gem");
  // Inset has no collider to show here, so the pick goes on to the camera below it.
  EXPECT_EQ(PickAt({320, 600}).object->Name(), "Floor");
}

TEST(Colliders, TakeTheShapeOfTheirSpriteWhenAddedByCode) {
  const Player player = Among(R"(
  - {name: Boxed, scale: 2, SpriteRenderer: {sprite: shapes/circle, size: [2, 1]}}
  - {name: Traced, SpriteRenderer: {sprite: shapes/triangle, flipY: true}})");
  // The sprite's size of 2 by 1 is doubled by the scale, which makes 4 by 2 around the middle.
  EXPECT_EQ(FindObject("Boxed")->Add<BoxCollider>()->WorldBounds(), (Rect{{-2, -1}, {2, 1}}));
  const Ref<Collider> traced = FindObject("Traced")->Add<PolygonCollider>();
  // The flip must reach the traced outline too: it swaps which of these two mirrored points lies
  // inside.
  EXPECT_TRUE(traced->Contains({0.25f, 0.25f}));
  EXPECT_FALSE(traced->Contains({0.25f, -0.25f}));
}

TEST(Input, OnlyOnAHandheldTheWheelPinchesAndMinimisingPauses) {
  for (const bool handheld : {true, false}) {
    Player player = Among("", handheld ? "mobile" : "desktop");
    player.Hover(Target::AtPixel({640, 360}));
    player.Wheel(1);
    // On a handheld one turn of the wheel is played as two touches that move apart over several
    // frames. On a desktop it makes no touch.
    ASSERT_EQ(Input::TouchCount(), handheld ? 2 : 0);
    if (handheld) {
      const auto gap = [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
      const float before = gap();
      player.Step();
      EXPECT_GT(gap(), before);
      player.WaitUntil([] { return Input::TouchCount() == 0; }, 1);
    }
    const double before = Time::Now();
    player.Minimise(true);
    // Time stands still while minimised on a handheld and must have moved on a desktop, so one
    // comparison covers both.
    EXPECT_EQ(Time::Now() == before, handheld);
  }
}

TEST(ThePlayer, RefusesATargetThatIsMissingCoveredOrOffScreen) {
  Player player = Among(kTwoJars + R"(
  - {name: Lid, position: [0, 0, -1], BoxCollider: {size: [2, 2]}}
  - {name: Distant, position: [40, 0], BoxCollider: {}})");
  // Nobody does not exist, Jar0 is behind the nearer Lid, and Distant stands 40 units to the side,
  // out of view.
  for (const char* name : {"Nobody", "Jar0", "Distant"}) EXPECT_THROW(player.Tap(name), std::runtime_error) << name;
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace engine
