/*
 * Checks bodies, colliders and contacts in small scenes: a test writes its objects as YAML, steps
 * the stage a set number of times and compares places, speeds or contacts with values worked out
 * by hand. Fifty steps make one second, as a cart at speed 2 shows by reaching x = 2. Contacts are
 * noted by a ContactDiary on the objects concerned, so the order of events can be compared from
 * both sides.
 */
#include "engine/physics/rigid_body.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactDiary : public Component, public ContactListener {
 public:
  void OnContact(const Contact& contact) override {
    if (contact.phase == Contact::Phase::Stay) {
      ++stays;
    } else if (contact.phase == Contact::Phase::End) {
      // The partner may be destroyed by now, so its name comes from what was kept when the contact
      // began. An end without a beginning makes at() throw.
      entries.push_back("leave " + partners.at(contact.other.Id()));
    } else {
      partners[contact.other.Id()] = contact.other->Name();
      entries.push_back((contact.isTrigger ? "enter " : "hit ") + contact.other->Name());
      // This comes last, since the partner's name is still needed above.
      if (destroysOthers) DestroyNow(ObjectOf(contact.other));
    }
  }

  std::map<uint64_t, std::string> partners;
  bool destroysOthers = false;
  std::vector<std::string> entries;
  int stays = 0;
};
DESCRIBE(ContactDiary, Component, FIELDS(destroysOthers));

/// Its top is at y = 0.
const std::string kFloor = "\n  - {name: Floor, position: [0, -0.5], BoxCollider: {size: [40, 1]}, ContactDiary: {}}";

class Bodies : public testing::Test {
 protected:
  // The objects must start with a line break, as they directly follow "objects:". A stage that is
  // already open is destroyed before the new one is built, so a test may open several in turn.
  void Open(const std::string& objects) {
    stage.emplace(std::map<std::string, std::string>{{"scenes/test.yaml", "objects:" + objects}});
    stage->Load("test");
  }
  void Steps(int count) {
    while (count-- > 0) stage->run->Step(Time::kFixedStep);
  }

  static Ref<Object> Named(const std::string& name) { return FindObject(name, Inactive::Include); }
  static Vec3 At(const std::string& name) { return Named(name)->Position(); }
  static RigidBody& Body(const std::string& name) { return *Named(name)->Get<RigidBody>(); }
  static ContactDiary& Diary(const std::string& name) { return *Named(name)->Get<ContactDiary>(); }

  std::optional<support::Stage> stage;
};

TEST_F(Bodies, FallRiseOrStayByTheirSettings) {
  Open(R"(
  - {name: Stone, position: [0, 0, 3], RigidBody: {mass: 50}, children: [{name: Rider, RigidBody: {}}]}
  - {name: Balloon, RigidBody: {gravityScale: -0.5}}
  - {name: Cart, RigidBody: {bodyType: Kinematic, velocity: [2, 0], angularVelocity: 90}}
  - {name: Post, position: [0.1, 0.2], rotation: 270, RigidBody: {bodyType: Static, velocity: [2, 0]}}
  - {name: Idle, RigidBody: {simulated: false}}
  - {name: Endless, RigidBody: {}})");
  // An infinite pull must leave the body where it is instead of spoiling its position.
  Body("Endless").gravityScale = -INFINITY;
  Steps(50);
  // From rest, one second of gravity g covers g / 2 whatever the mass. The Rider has a body of its
  // own but must not fall twice, once by itself and once with its parent. The Balloon's scale of
  // -0.5 gives g / 4 upwards.
  EXPECT_TRUE(Near(At("Stone"), {0, -RigidBody::kGravity / 2, 3}, 0.15f));
  EXPECT_TRUE(Near(At("Rider"), At("Stone"), 1e-3f));
  EXPECT_NEAR(At("Balloon").y, RigidBody::kGravity / 4, 0.1f);
  EXPECT_TRUE(Near(At("Cart"), {2, 0, 0}, 1e-3f));
  EXPECT_NEAR(Named("Cart")->Angles().z, 90, 0.01f);
  // Compared exactly: a static body ignores its velocity, and its place must not come back
  // rounded, nor its 270 degrees as -90.
  EXPECT_EQ(At("Post"), Vec3(0.1f, 0.2f, 0));
  EXPECT_EQ(Named("Post")->Angles().z, 270);
  EXPECT_EQ(At("Idle"), Vec3(0));
  EXPECT_EQ(At("Endless"), Vec3(0));
}

TEST_F(Bodies, AKinematicChildRidesOnItsParent) {
  Open(R"(
  - {name: Lamp, position: [0, 1], RigidBody: {bodyType: Kinematic}}
  - {name: Cart, RigidBody: {gravityScale: 0, velocity: [2, 0]}, children: [{name: Flag, RigidBody: {bodyType: Kinematic}}]})");
  // Flag is a child from the start, while Lamp becomes one at run time. Both must keep their local
  // place exactly as the Cart carries them, so Lamp ends near (2, 1).
  Named("Lamp")->SetParent(Named("Cart"));
  Steps(50);
  EXPECT_NEAR(At("Cart").x, 2, 0.01f);
  EXPECT_EQ(Named("Flag")->LocalPosition(), Vec3(0));
  EXPECT_EQ(Named("Lamp")->LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(Bodies, LandOnceRestAndLeaveWhenGravityTurns) {
  Open(kFloor + R"(
  - {name: Crate, position: [0, 2], BoxCollider: {}, RigidBody: {}, ContactDiary: {}})");
  Steps(200);
  EXPECT_NEAR(At("Crate").y, 0.5f, 0.03f);
  // A body long at rest still reports a stay at every step, so ten more steps add ten.
  const int stays = Diary("Crate").stays;
  Steps(10);
  EXPECT_EQ(Diary("Crate").stays, stays + 10);
  Body("Crate").gravityScale = -1;
  Steps(20);
  EXPECT_THAT(Diary("Crate").entries, ElementsAre("hit Floor", "leave Floor"));
  EXPECT_THAT(Diary("Floor").entries, ElementsAre("hit Crate", "leave Crate"));
}

TEST_F(Bodies, FrozenAxesHoldAgainstGravityAndBlowsUntilReleased) {
  Open(R"(
  - {name: Lift, position: [-5, 0], BoxCollider: {}, RigidBody: {freezeX: true, velocity: [3, 0]}}
  - {name: Slider, position: [5, 0], BoxCollider: {}, RigidBody: {freezeY: true, angularDrag: 0, velocity: [1, 0], angularVelocity: 45}}
  - {name: Locked, BoxCollider: {}, RigidBody: {freezeX: true, freezeY: true, freezeRotation: true}}
  - {name: Load, position: [0.2, 2], BoxCollider: {}, RigidBody: {mass: 5}})");
  Steps(100);
  EXPECT_EQ(At("Lift").x, -5);
  EXPECT_LT(At("Lift").y, -15);
  EXPECT_EQ(At("Slider").y, 0);
  EXPECT_NEAR(At("Slider").x, 7, 0.01f);
  EXPECT_NEAR(Named("Slider")->Angles().z, 90, 0.1f);
  EXPECT_EQ(At("Locked"), Vec3(0));
  EXPECT_NEAR(At("Load").y, 1, 0.05f);

  // Freezing holds a body against forces, not against being placed. Load follows it down and rests
  // one box height above it, at -1.
  Named("Locked")->SetPosition({0, -2, 0});
  Steps(100);
  EXPECT_NEAR(At("Load").y, -1, 0.05f);
  Body("Locked").freezeY = false;
  Steps(50);
  EXPECT_LT(At("Locked").y, -6);
}

TEST_F(Bodies, AWallStopsAMoveButNotATeleport) {
  Open(R"(
  - {name: Wall, position: [3, 0], BoxCollider: {size: [0.2, 20]}}
  - {name: Crate, BoxCollider: {}, RigidBody: {freezeRotation: true}})");
  Body("Crate").MoveTo({1, 1});
  Steps(1);
  EXPECT_TRUE(Near(At("Crate"), {1, 1, 0}, 1e-4f));
  EXPECT_EQ(Body("Crate").velocity, Vec2(0));
  for (int i = 0; i < 20; ++i) {
    Body("Crate").MoveTo({9, 1});
    Steps(1);
  }
  // The wall's near side is at 3 - 0.1 and the crate reaches 0.5 from its centre, so it stops at
  // 2.4.
  EXPECT_TRUE(Near(At("Crate"), {2.4f, 1, 0}, 0.03f));
  Named("Crate")->SetPosition({9, 1, 0});
  Steps(1);
  EXPECT_EQ(At("Crate").x, 9);
}

TEST_F(Bodies, MassDecidesImpulsesAndCollisions) {
  Open(R"(
  - {name: Heavy, CircleCollider: {radius: 0.2}, RigidBody: {mass: 3, gravityScale: 0}}
  - {name: Light, position: [2, 0], CircleCollider: {radius: 1}, RigidBody: {gravityScale: 0}}
  - {name: Cart, RigidBody: {bodyType: Kinematic}})");
  Body("Heavy").AddImpulse({12, 0});
  Body("Cart").AddImpulse({12, 0});
  EXPECT_EQ(Body("Heavy").velocity, Vec2(4, 0));
  Steps(50);
  // The two go on together: 3 * 4 shared by a mass of 3 + 1 is a speed of 3. Light is the larger
  // circle, so masses taken from the areas would give another result.
  EXPECT_NEAR(Body("Light").velocity.x, 3, 0.01f);
  EXPECT_EQ(At("Cart"), Vec3(0));
}

TEST_F(Bodies, AChangedMaterialReachesAContactThatAlreadyLasts) {
  Open(kFloor + R"(
  - {name: Sledge, position: [0, 0.5], BoxCollider: {}, RigidBody: {velocity: [2, 0], material: {friction: 0}}}
  - {name: Ball, position: [-5, 3], CircleCollider: {material: {bounciness: 1}}, RigidBody: {}})");
  Steps(50);
  EXPECT_NEAR(Body("Sledge").velocity.x, 2, 0.01f);
  EXPECT_GT(Body("Ball").velocity.y, 2);
  Body("Sledge").material->friction = 1;
  Steps(50);
  EXPECT_NEAR(Body("Sledge").velocity.x, 0, 0.01f);
}

TEST_F(Bodies, AChildsTriggerReportsToItAndToItsBodyWithoutAnythingDynamic) {
  Open(R"(
  - {name: Zone, position: [5, 0], BoxCollider: {}, ContactDiary: {}}
  - name: Hand
    BoxCollider: {}
    RigidBody: {bodyType: Kinematic}
    ContactDiary: {}
    children: [{name: Feeler, position: [0.9, 0], BoxCollider: {isTrigger: true}, ContactDiary: {}}])");
  Steps(2);
  EXPECT_THAT(Diary("Feeler").entries, IsEmpty());
  // Feeler is now centred at 4.4 and reaches 4.9, into the Zone that starts at 4.5, while the
  // Hand's own box ends at 4. The first of the three steps enters and the other two stay. Moved to
  // -1, Feeler ends at 3 and leaves.
  Named("Hand")->SetPosition({3.5f, 0, 0});
  Steps(3);
  EXPECT_EQ(Diary("Feeler").stays, 2);
  Named("Feeler")->SetLocalPosition({-1, 0, 0});
  Steps(1);
  EXPECT_THAT(Diary("Feeler").entries, ElementsAre("enter Zone", "leave Zone"));
  EXPECT_THAT(Diary("Hand").entries, ElementsAre("enter Zone", "leave Zone"));
  EXPECT_THAT(Diary("Zone").entries, ElementsAre("enter Feeler", "leave Feeler"));
}

TEST_F(Bodies, AContactEndsHoweverItsPartnerGoes) {
  const std::map<std::string, std::function<void()>> ways{
      {"collider off", [] { SetColliderEnabled(Named("Crate"), false); }},
      {"not simulated", [] { Body("Crate").simulated = false; }},
      {"deactivated", [] { Named("Crate")->SetActive(false); }},
      {"shrunk to nothing", [] { Named("Crate")->SetLocalScale(Vec3(0)); }},
      {"body destroyed", [] { Destroy(&Body("Crate")); }},
      {"destroyed", [] { DestroyNow(Named("Crate")); }},
  };
  for (const auto& [way, go] : ways) {
    Open(kFloor + "\n  - {name: Crate, position: [0, 0.5], BoxCollider: {}, RigidBody: {}}");
    // The Crate starts with its underside level with the floor's top, so a few steps are enough
    // for the contact to begin.
    Steps(5);
    go();
    Steps(2);
    EXPECT_THAT(Diary("Floor").entries, ElementsAre("hit Crate", "leave Crate")) << way;
  }
}

TEST_F(Bodies, AListenerMayDestroyWhatItMeets) {
  Open(R"(
  - {name: Pit, BoxCollider: {size: [9, 1], isTrigger: true}, ContactDiary: {destroysOthers: true}}
  - {name: Ball, repeat: 2, position: [0, 2], step: [2, 0], CircleCollider: {}, RigidBody: {}, ContactDiary: {}})");
  Steps(50);
  // Both balls reach the Pit in the same step. Destroying the first inside the callback must not
  // lose the second's event, and the ends must still come for both.
  EXPECT_THAT(Diary("Pit").entries, ElementsAre("enter Ball0", "enter Ball1", "leave Ball0", "leave Ball1"));
}

TEST_F(Bodies, ABallSettlesInsideAMirroredConcaveCup) {
  Open(R"(
  - name: Cup
    scale: [-2, 2]
    PolygonCollider: {paths: [[[-1, 1], [-1, -1], [1, -1], [1, 1], [0.5, 1], [0.5, 0], [-0.5, 0], [-0.5, 1]]]}
  - {name: Ball, position: [0, 3], scale: 2, CircleCollider: {radius: 0.25}, RigidBody: {}, ContactDiary: {}})");
  Steps(100);
  // The ball's radius is 0.25 * 2 and the cup's inner floor lies at 0, so it rests at 0.5. A cup
  // filled up to its rim would hold it at 2.5. The negative scale also reverses the winding of the
  // path.
  EXPECT_NEAR(At("Ball").y, 0.5f, 0.03f);
  EXPECT_THAT(Diary("Ball").entries, ElementsAre("hit Cup"));
}

TEST_F(Bodies, ABallRestsOnAStepWhoseInnerCornerLiesBetweenTwoOthers) {
  Open(R"(
  - {name: Step, PolygonCollider: {paths: [[[0, 2], [0, 0], [2, 0], [2, 1], [1, 1], [1, 2]]]}}
  - {name: Ball, position: [1.4, 2], CircleCollider: {radius: 0.25}, RigidBody: {}})");
  Steps(100);
  // The inner corner (1, 1) is halfway between (0, 2) and (2, 0), so a line joining those two
  // touches it. The ball clears the upright side at x = 1 by 0.15 and rests its radius of 0.25
  // above the lower step.
  EXPECT_TRUE(Near(At("Ball"), {1.4f, 1.25f, 0}, 0.03f));
}

}  // namespace
}  // namespace engine
