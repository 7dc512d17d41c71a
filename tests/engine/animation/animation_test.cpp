/*
 * Runs the engine's curves, clips, animators, tweens and walkers on small scenes and checks exact
 * values after a known time. SceneOf wraps a list of objects as the scene "test", which a Stage
 * loads. A step of 0.25 s is used where a value is worked out by hand, and a number of ordinary
 * frames where something has to run to its end. Bell gives clips and tweens something to drive and
 * call, and its sum of rings tells which events fired.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/animation/walkable_area.h"
#include "engine/animation/walker.h"
#include "engine/content/check.h"
#include "engine/content/reader.h"
#include "support/stage.h"

namespace engine {
namespace {

using support::Stage;
using testing::ElementsAre;

class Bell : public Component {
 public:
  // Adds the argument instead of counting calls, so events with 1 and 10 can be told apart in the
  // total.
  void Ring(int times) { rings += times; }

  int rings = 0;
  Color color;
  std::string word;
};
// Clips reach the fields and the action by the names listed here; rings is not among them and is
// read directly by the tests.
DESCRIBE(Bell, Component, FIELDS(color, word), ACTIONS(Ring));

std::map<std::string, std::string> SceneOf(const std::string& objects) {
  return {{"scenes/test.yaml", "objects:\n" + objects}};
}

TEST(Curves, PassThroughTheirKeysAndHoldTheirEnds) {
  const auto curve = Reader().Read<Curve>(Node::Parse("[[0, 0], [1, 2], [2, 0, 0, 0]]", "curve"));
  // At 1.5 the curve is halfway from 2 to 0. It leaves at the straight slope of -2 and arrives at
  // the given slope of 0, so it is at 1 + (-2 - 0) / 8 = 0.75, where a straight line would give 1.
  // Times -1 and 3 lie outside the keys.
  for (const auto [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 0.5f}, {1, 2}, {1.5f, 0.75f}, {3, 0}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
  }
  // Goes through the described values of Ease, so a new one is tested without a change here.
  for (const Type::Enumerator& ease : TypeOf<Ease>().enumerators) {
    EXPECT_NEAR(Eased(static_cast<Ease>(ease.value), 0.001f), 0, 0.01f) << ease.name;
    EXPECT_NEAR(Eased(static_cast<Ease>(ease.value), 0.999f), 1, 0.01f) << ease.name;
  }
}

TEST(Clips, DriveFieldsAndCallComponentsThatWereAddedLater) {
  Stage stage(SceneOf(R"(
  - name: Box
    position: [5, 0]
    children: [{name: Lid, Bell: {}}]
    ClipPlayer:
      speed: 2
      clip:
        tracks:
          - {add: LocalPosition.x, ease: Linear, keys: {0: 0, 1: 2}}
          - {on: Lid, set: Bell.color.a, keys: {0: 1, 1: 0.25}}
          - {on: Lid, set: Bell.word, keys: {0: shut, 0.75: open}}
        events: [{at: 0, call: Ring, with: 1}, {at: 1, call: Ring, with: 10}]
)"));
  stage.Load("test");
  const Ref<Object> box = FindObject("Box");
  // The events name no object, so they ring the Bell on Box, which is added after the scene was
  // loaded.
  const Ref<Bell> lid = FindObject("Lid")->Get<Bell>(), bell = box->Add<Bell>();
  const Ref<ClipPlayer> player = box->Get<ClipPlayer>();
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  stage.run->Step(0.25f);
  // At speed 2, a step of 0.25 s is 0.5 s of the clip: the track adds 1 to the starting 5. The
  // word changes at 0.75, so it is still "shut".
  EXPECT_EQ(box->Position().x, 6);
  EXPECT_EQ(lid->word, "shut");
  player->Stop();
  // Stopping takes back what the track had added, whereas a clip that runs out, as below, leaves
  // its last value.
  EXPECT_EQ(box->Position().x, 5);

  player->Play();
  stage.Step(40);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(box->Position().x, 7);
  EXPECT_EQ(lid->color, (Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(lid->word, "open");
  // The event at 0 fired in both plays and the one at 1 in the second alone: 1 + 1 + 10.
  EXPECT_EQ(bell->rings, 12);
}

TEST(Clips, ALoopFiresItsEventsOnceARoundEvenInLongFrames) {
  Stage stage(
      SceneOf("  - {name: A, Bell: {}, ClipPlayer: {clip: {loop: true, length: 0.125, events: [{at: 0.0625, call: "
              "Ring, with: 1}]}}}"));
  stage.Load("test");
  FindFirst<ClipPlayer>()->Play();
  for (int frame = 0; frame < 4; ++frame) stage.run->Step(0.25f);
  // A frame of 0.25 s holds two rounds of 0.125 s, so four frames ring eight times.
  EXPECT_EQ(FindFirst<Bell>()->rings, 8);
}

TEST(Clips, MistakesAreFoundAtLoad) {
  // The misspelt names are the point of the test. One names a field, one an action and one a
  // parameter, and the check must give exactly one message for each, in this order.
  Stage stage(SceneOf(R"(
  - {name: A, ClipPlayer: {clip: {tracks: [{set: Bell.colour, keys: {0: 1}}]}}}
  - {name: B, ClipPlayer: {clip: {events: [{at: 0, call: Rnig}]}}}
  - {name: C, Animator: {controller: {states: {Idle: {go: {to: Idle, when: nothing}}}}}}
)"));
  EXPECT_THAT(CheckContent(),
              ElementsAre(testing::HasSubstr("colour"), testing::HasSubstr("Rnig"), testing::HasSubstr("nothing")));
}

class Animators : public testing::Test {
 protected:
  // The stage is a member with its own initial value, so the scene is ready before this body loads
  // it.
  Animators() {
    stage.Load("test");
    animator = FindFirst<Animator>();
  }

  std::string StateAfter(int frames, int layer = 0) {
    stage.Step(frames);
    return animator->CurrentState(layer)->name;
  }

  // The conditions in a list must all hold, so Wave needs its trigger and no cross. Wave goes to
  // Idle without a condition, once its clip of one second has ended.
  Stage stage{SceneOf(R"(
  - name: Person
    Animator:
      controller:
        parameters: {speed: Float, wave: Trigger, cross: Bool}
        states:
          Idle: {go: {to: Walk, when: speed > 0.1}}
          Walk: {go: {to: Idle, when: speed < 0.1}}
          Wave: {clip: {tracks: [{set: LocalPosition.y, ease: Linear, keys: {0: 0, 1: 1}}]}, go: {to: Idle}}
        any: {to: Wave, when: [wave, not cross]}
        layers: [{states: {Calm: {}, Cross: {}}, any: {to: Cross, when: cross}}]
)")};
  Ref<Animator> animator;
};

TEST_F(Animators, FollowTheirParametersOnEveryLayer) {
  animator->SetFloat("speed", 1);
  // Setting a parameter that the controller lacks does no harm to the others.
  animator->SetTrigger("unknown");
  EXPECT_EQ(StateAfter(1), "Walk");
  animator->SetBool("cross", true);
  animator->SetTrigger("wave");
  // cross holds Wave back, but the trigger is not lost: it takes effect below as soon as cross is
  // cleared.
  EXPECT_EQ(StateAfter(3), "Walk");
  EXPECT_EQ(StateAfter(0, 1), "Cross");

  animator->SetBool("cross", false);
  animator->SetFloat("speed", 0);
  EXPECT_EQ(StateAfter(50), "Wave");
  EXPECT_EQ(animator->CurrentClip()->Name(), "Wave");
  EXPECT_EQ(StateAfter(15), "Idle");
}

TEST_F(Animators, PlayByALastingHashAndResetWhenDisabled) {
  animator->Play("Wave");
  const int32_t hash = animator->CurrentState()->hash;
  EXPECT_EQ(hash, 1797307490) << "saved games hold this number";
  for (const bool keep : {true, false}) {
    animator->keepStateWhenDisabled = keep;
    animator->Play(hash, 0, 0.5f);
    stage.run->Step(0.25f);
    // Begun at 0.5 and run for 0.25 s, the linear clip from 0 to 1 stands at 0.75.
    EXPECT_EQ(animator->Owner().Position().y, 0.75f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // speed is still 0, so an animator that was reset stays in Idle for this frame.
    EXPECT_EQ(StateAfter(1), keep ? "Wave" : "Idle");
  }
}

TEST(Tweens, TakeTheirStartWhenTheyBeginAndTurnTheShorterWay) {
  Stage stage;
  const Ref<Object> object = Object::Create("A");
  int completions = 0;
  const Tween turn = Tween::Angles(object, {0, 0, 20}, 1).OnComplete([&] { ++completions; });
  // Turned after the tween was made but before it runs, so the start must be 340. The shorter way
  // to 20 is 40 degrees forward through 360, and a quarter of it gives 350.
  object->SetLocalAngles({0, 0, 340});
  stage.run->Step(0.25f);
  EXPECT_EQ(object->LocalAngles().z, 350);
  EXPECT_EQ(turn.ElapsedFraction(), 0.25f);
  stage.Step(100);
  EXPECT_EQ(object->LocalAngles().z, 20);
  EXPECT_EQ(completions, 1);
  // A finished tween counts as false, as does one whose target has gone.
  EXPECT_FALSE(turn);
}

TEST(Tweens, ASequenceLoopsUntilItIsKilledOrItsTargetGoes) {
  Stage stage;
  const Ref<Object> object = Object::Create("A");
  // The second part has to take its start when its turn comes, at x = 4; taken now, it would be 0
  // and the object would not glide back.
  const Tween loop =
      Tween::Sequence({Tween::Position(object, {4, 0, 0}, 0.5f), Tween::Position(object, {}, 0.5f)}).Looping();
  std::vector<float> seen;
  for (int frame = 0; frame < 6; ++frame) {
    stage.run->Step(0.25f);
    seen.push_back(object->Position().x);
  }
  EXPECT_THAT(seen, ElementsAre(2, 4, 2, 0, 2, 4));
  loop.Kill();
  stage.Step();
  // Killing leaves the object where it was, without going back or on to the end.
  EXPECT_EQ(object->Position().x, 4);

  // Completion would be an error here: destroying the target must end the tween without calling
  // back.
  const Tween tint = Tween::Tint(object->Add<Bell>(), Color::kBlack, 1).OnComplete([] { ADD_FAILURE(); });
  Destroy(object);
  stage.Step(100);
  EXPECT_FALSE(tint);
}

class Walking : public testing::Test {
 protected:
  Walking() {
    stage.Load("test");
    walker = FindFirst<Walker>();
  }

  // The limit of 600 frames keeps a stuck walker from hanging the test; one still moving then
  // fails the check on its velocity. The area lies on the ground, so x and z are tested and the
  // height is left out. Its edges count as inside, since the walks end on one.
  void WalkToTheEnd() {
    for (int frame = 0; frame < 600 && walker->HasPath(); ++frame) {
      stage.Step();
      const Vec3 at = walker->Owner().Position();
      ASSERT_TRUE(FindFirst<WalkableArea>()->Contains({at.x, at.z}));
    }
    EXPECT_EQ(walker->Velocity(), Vec3(0));
  }

  Stage stage{SceneOf(R"(
  - {name: Town, WalkableArea: {outline: [[0, 0], [10, 0], [10, 10], [0, 10]], holes: [[[3, 4], [7, 4], [7, 9], [3, 9]]]}}
  - {name: Person, position: [0, 1, 8], Walker: {}}
)")};
  Ref<Walker> walker;
};

TEST_F(Walking, TakesTheShorterWayRoundAndArrivesExactly) {
  walker->SetDestination({12, 0, 8});
  // The goal at x = 12 is outside and becomes the nearest point, (10, 8). Passing the hole by its
  // corners (3, 9) and (7, 9) takes √10 + 4 + √10, about 10.3, against 5 + 4 + 5 = 14 on the other
  // side.
  EXPECT_NEAR(walker->RemainingDistance(), 4 + 2 * std::sqrt(10.f), 1e-4f);
  WalkToTheEnd();
  EXPECT_EQ(walker->Owner().Position(), Vec3(10, 1, 8));
  // The last stretch runs by (3, -1) in x and z, which is a heading of about 108.4 degrees from
  // the z axis.
  EXPECT_NEAR(walker->Owner().Angles().y, 108.4f, 0.1f);
}

TEST_F(Walking, StopsGoesOnFromWhereItIsPutAndKeepsItsDistance) {
  walker->stoppingDistance = 1;
  walker->SetDestination({10, 0, 8});
  walker->Stop();
  stage.Step(5);
  EXPECT_EQ(walker->Owner().Position(), Vec3(0, 1, 8));
  walker->SetDestination({10, 0, 8});
  // Moved after the path was set, so the walker has to go on from here. The way to (10, 8) is now
  // straight along the edge and ends 1 short of it, at z = 7.
  walker->Owner().SetPosition({10, 1, 0});
  WalkToTheEnd();
  EXPECT_TRUE(Near(walker->Owner().Position(), {10, 1, 7}, 1e-3f));
}

}  // namespace
}  // namespace engine
