/*
 * Checks gravity that can be switched, the contact events that follow from it, and the dragging of
 * objects that swap places. Some tests play the minigames floating_fruit and balloon_row through a
 * simulated player; others build a small scene from YAML whose handlers write log lines to be
 * counted. A switch turns the pull on the bodies, their landings fire events or mark them as
 * placed, and a feeler on a dragged object decides at release whether it swaps or goes home.
 * Physics needs time to act, so movements are followed by a wait before anything is read.
 */
#include "engine/content/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/scenes.h"
#include "minigames/framework/gravity/gravity_system.h"
#include "minigames/framework/gravity/tq_collision_detection.h"
#include "support/log_watch.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

Vec3 PlaceOf(const char* name) { return FindObject(name)->Position(); }

/// Bodies lag behind the pointer, so it rests before it lets go.
void Carry(Player& player, const char* name, Vec2 to) {
  player.Press(name);
  player.MoveTo(Target::AtWorld(WithZ(to, 0)));
  player.Wait(1.5f);
  player.Release();
  // Time to fall, float or slide home, so that callers read a place where the object has come to
  // rest.
  player.Wait(1);
}

// The two seconds let the fruit finish its flight; a caller that wants to look sooner taps the
// wand itself.
void Wave(Player& player) {
  player.Tap("Wand");
  player.Wait(2);
}

class FloatingFruit : public testing::Test {
 protected:
  // Must stay the first member: it loads the scene in which the two references below are looked
  // up, and members are initialised in the order of their declaration.
  Player player = Player::In("floating_fruit");
  GravitySystem& gravity = *GravitySystem::Instance();
  RigidBody& apple = *Find<RigidBody>("Apple");

  FloatingFruit() { Begin(player); }
};

TEST_F(FloatingFruit, CanOnlyBeCarriedWhileItFloatsAndWinsOnItsOwnPlates) {
  player.Screenshot("floating_fruit");
  // Gravity still pulls downwards here, so the drag must leave the apple near the floor.
  Carry(player, "Apple", {-2.5f, 1});
  EXPECT_LT(PlaceOf("Apple").y, -1.5f);

  Wave(player);
  // The pear is moved along the ceiling until it is above its plate, and the next wave drops it
  // there.
  Carry(player, "Pear", {2.7f, 1.8f});
  Wave(player);
  EXPECT_TRUE(Find<GravityObject>("Pear")->correctlyPlaced);
  EXPECT_FALSE(TheMinigame()->Finished());

  Wave(player);
  // Being placed is not remembered: as soon as the pear floats off its plate, the mark is gone. It
  // comes down on the same plate in the last wave, together with the apple.
  EXPECT_FALSE(Find<GravityObject>("Pear")->correctlyPlaced);
  Carry(player, "Apple", {1, 1.8f});
  player.Screenshot("floating_fruit-up");
  player.Tap("Wand");
  player.WaitUntil(MinigameWon);
}

TEST_F(FloatingFruit, HangsWhileHeldAndIsLetGoAtTheScreensEdge) {
  Wave(player);
  player.Press("Apple");
  // Nearly weightless, but still negative, so the upward direction is kept while the apple is
  // held.
  EXPECT_EQ(apple.gravityScale, -0.001f);
  // The pointer reaches the left edge without a release. The full upward scale of -1 afterwards
  // shows that the apple was let go all the same.
  player.MoveTo(Target::AtPixel({0, 400}));
  player.Step(3);
  EXPECT_EQ(apple.gravityScale, -1);
}

TEST_F(FloatingFruit, ADisabledSwitchOnlyLiftsUntilItIsFixed) {
  gravity.gravitySwitches[0].currentSwitchState = GravitySystem::SwitchStates::DISABLED;
  gravity.physicsObjects[0].objectMass = 4;
  // A working switch turns the sign from wave to wave. While it is disabled the scale stays
  // negative, which means upwards, and the positive 2 comes back after the fix. The scale is read
  // before the fix, so each value belongs to the wave just made.
  for (const float expected : {-0.5f, -0.5f, -0.5f, 2.f}) {
    Wave(player);
    EXPECT_EQ(apple.gravityScale, expected);
    if (TimesLogged("TQ: Playing sparkle") == 2) gravity.FixSwitch(1);
  }
}

TEST_F(FloatingFruit, StaysPutWhileLocked) {
  gravity.LockPhysicObject(FindObject("Apple"));
  Wave(player);
  EXPECT_LT(PlaceOf("Apple").y, -1.5f);
  // No second wave is needed: the direction that was set during the lock takes effect once the
  // lock is lifted.
  gravity.UnlockPhysicObject(FindObject("Apple"));
  player.Wait(2);
  EXPECT_GT(PlaceOf("Apple").y, 1.5f);
}

// The ball lands again within the two seconds that the delayed entries wait. An entry marked
// triggerOnce must therefore be used up at the first contact and not when its event runs, or it
// would be logged more than once.
TEST(Gravity, ABouncingBodyFiresAOnceOnlyEntryOnceAndItsMaterialIsRestored) {
  Player player = Player::InYaml(
      R"(
  - name: Floor
    BoxCollider: {size: [9, 1], material: test/rubber}
    Tq_PhysicsMaterial: {}
    TqVariable: {onEnableObject: [{call: DelayedEvent.InvokeEvent}]}
    DelayedEvent:
      delayedEvent: [{each: [0.5, 0.8], item: {call: Tq_PhysicsMaterial.SetPhysicsMaterialBounce, with: $it}}]
  - {name: Ball, position: [0, 2], CircleCollider: {radius: 0.5}}
  - name: Gravity
    AnimationEditor: {}
    GravitySystem:
      gravityScale: 2
      completeEvents: [{triggerOnce: true, eventDelay: 2, completeEvent: {call: AnimationEditor.Log, with: fired complete}}]
      physicsObjects:
        - physicsObject: Ball
          objectMass: 1
          triggerObject: [Floor]
          triggerEvents:
            - {triggerOnce: true, eventDelay: 2, triggerEvent: {call: AnimationEditor.Log, with: fired once}}
            - {triggerEvent: {call: AnimationEditor.Log, with: fired each}}
)",
      {.files = {{"data/test.yaml", "PhysicsMaterial: {rubber: {friction: 0.3, bounciness: 0.1}}"}}, .bare = true});
  player.Wait(5);
  EXPECT_EQ(TimesLogged("fired once"), 1);
  EXPECT_EQ(TimesLogged("fired complete"), 1);
  // Proves that there were at least three landings, without which the counts of one above would
  // show nothing.
  EXPECT_GT(TimesLogged("fired each"), 2);

  // The material is fetched before the scene changes, so the same asset can be looked at once the
  // floor that altered its bounce has gone. It must have its values from the file again, not the
  // 0.5 or 0.8 set by the floor.
  const auto rubber = FindAsset<PhysicsMaterial>("test/rubber");
  Scenes::Load("lanterns");
  player.Step(2);
  EXPECT_EQ(std::pair(rubber->friction, rubber->bounciness), std::pair(0.3f, 0.1f));
}

TEST(Gravity, APlaceListedTwiceCountsTwice) {
  Player player = Player::InYaml(R"(
  - {name: Floor, BoxCollider: {size: [9, 1]}}
  - {name: Box, position: [0, 1.2], BoxCollider: {size: [1, 1]}}
  - name: Gravity
    AnimationEditor: {}
    GravitySystem:
      gravityScale: 2
      completeEvents: [{completeEvent: {call: AnimationEditor.Log, with: complete}}]
      physicsObjects:
        - {physicsObject: Box, objectMass: 1, triggerObject: [Floor, Floor], triggerEvents: [{triggerEvent: {call: AnimationEditor.Log, with: placed}}]}
)",
                                 {.bare = true});
  // The box starts with its underside at 0.7 and the floor's top is at 0.5, so it drops 0.2 and
  // has landed well within this time. That one landing counts for both entries of Floor.
  player.Wait(1.5f);
  EXPECT_EQ(TimesLogged("placed"), 2);
  EXPECT_EQ(TimesLogged("complete"), 2);
}

TEST(Contacts, AreHeardFromOnePartnerAtATimeAndByName) {
  Player player = Player::InYaml(R"(
  - name: Sensor
    AnimationEditor: {}
    BoxCollider: {size: [2, 2], isTrigger: true}
    TqCollisionDetection:
      specificInteractions: true
      collisionEnterEvents: [{each: [A, B], item: {specificObjects: ["", $it], collisionEvent: {call: AnimationEditor.Log, with: met $it}}}]
      collisionExitEvents: [{collisionEvent: {call: AnimationEditor.Log, with: parted}}]
  - {name: $it, each: [A, B], position: [5, 0], step: [2, 0], CircleCollider: {radius: 0.2}, RigidBody: {bodyType: Kinematic}}
)",
                                 {.bare = true});
  // The short wait lets the physics notice the new overlap, or its end, before the next object
  // moves.
  const auto put = [&](const char* name, float x) {
    FindObject(name)->SetPosition({x, 0, 0});
    player.Wait(0.1f);
  };
  put("A", 0);
  // A is still inside, so B comes and goes unheard, and its leaving does not count as a parting
  // either.
  put("B", 0);
  put("B", 7);
  EXPECT_TRUE(Logged("met A") && !Logged("met B") && !Logged("parted"));
  // Destroying the current partner has to end the contact like walking away would, which frees the
  // sensor for B.
  Destroy(FindObject("A"));
  player.Wait(0.1f);
  put("B", 0);
  EXPECT_TRUE(Logged("parted") && Logged("met B"));
}

TEST(BalloonRow, AFeelerThatAlsoTouchesABareWallStillSwaps) {
  Player player = Player::In("balloon_row");
  Begin(player);
  const Ref<Object> wall = Object::Create("Wall");
  // The wall spans x from -1.3 to 0.7 at the height of the row, so the second drag ends inside it
  // while the feeler also touches a neighbour.
  wall->SetPosition({-0.3f, 0.55f, 2});
  wall->Add<BoxCollider>()->size = {2, 0.2f};
  wall->Get<BoxCollider>()->isTrigger = true;
  player.Step(3);
  Carry(player, "Gold", {1, 0.5f});
  Carry(player, "Gold", {-1, 0.5f});
  EXPECT_NEAR(PlaceOf("Gold").x, -1, 0.01f);
  EXPECT_EQ(FindObject("Gold")->Angles().z, 0);
}

TEST(Gravity, AnObjectOfTheScenesOwnWithoutABodyKeepsNoneAndIgnoresTheSwitch) {
  Player player = Player::InYaml(R"(
  - {name: Post, position: [-2, 0], BoxCollider: {}, GravityObject: {}}
  - {name: Crate, position: [2, 0], BoxCollider: {}}
  - name: Gravity
    GravitySystem:
      gravityScale: 2
      gravitySwitches: [{switchID: 1}]
      physicsObjects: [{each: [Post, Crate], item: {physicsObjectID: 1, physicsObject: $it, objectMass: 1, isLocked: true}}]
)",
                                 {.bare = true});
  GravitySystem& gravity = *GravitySystem::Instance();
  gravity.SetGravity(1);
  // Unlocking must not give Post a body either. Crate stays locked, and its scale turns even so.
  gravity.UnlockPhysicObject(FindObject("Post"));
  player.Step(2);
  EXPECT_FALSE(FindObject("Post")->Get<RigidBody>());
  EXPECT_EQ(FindObject("Post")->Layer(), GravitySystem::kBodyLayer);
  EXPECT_EQ(Find<RigidBody>("Crate")->gravityScale, -4);
}

/// Balls that a feeler on Held touches while Held is dragged: two of the puzzle's, and a wall.
class Feeler : public testing::Test {
 protected:
  Player player = Player::InYaml(R"(
  - name: Held
    children: [{name: Feeler, BoxCollider: {size: [2, 2], isTrigger: true}, TqCollisionDetection: {singleCollision: true}}]
  - {name: $it, each: [B, C], position: [5, 0], step: [2, 0], CircleCollider: {radius: 0.2}}
  - {name: Wall, position: [0, 5], BoxCollider: {size: [0.2, 0.2]}}
  - name: Gravity
    GravitySystem: {physicsObjects: [{each: [Held, B, C], item: {physicsObject: $it, objectMass: 1}}]}
)",
                                 {.bare = true});
  // Declared after the player, because the object it looks up exists once the scene has been
  // built.
  Ref<TqCollisionDetection> feeler = Find<TqCollisionDetection>("Feeler");

  void Put(const char* name, Vec2 at) {
    FindObject(name)->SetPosition(WithZ(at, 0));
    player.Wait(0.1f);
  }
};

TEST_F(Feeler, AWallThatComesFirstOnceTheSelectedIsLeftSendsTheObjectHome) {
  feeler->BeginDrag();
  // The feeler now covers x from 0 to 2 and y from -1 to 1. B enters first and is selected, then
  // Wall, then C. When B leaves, Wall is the earliest one left and no partner for a swap, so Held
  // goes home and C keeps its place.
  Put("Held", {1, 0});
  Put("B", {0.5f, 0.5f});
  Put("Wall", {1, -0.5f});
  Put("C", {1.5f, 0.5f});
  Put("B", {-5, -5});
  feeler->EndDrag();
  player.Wait(1);
  EXPECT_NEAR(glm::distance(PlaceOf("Held"), Vec3(0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(PlaceOf("C"), Vec3(1.5f, 0.5f, 0)), 0, 1e-4f);
}

TEST_F(Feeler, AReleaseWithoutAPressStillSendsTheObjectHome) {
  // Nothing is within the feeler's reach here, and no drag was begun. The way home must therefore
  // be known from the start and not from the press.
  Put("Held", {-1, 3});
  feeler->EndDrag();
  player.Wait(1);
  EXPECT_NEAR(glm::distance(PlaceOf("Held"), Vec3(0)), 0, 1e-4f);
  EXPECT_FALSE(feeler->Owner().IsActive());
}

TEST_F(FloatingFruit, FreezingOneAxisFreesTheOther) {
  gravity.LockPhysicObject(FindObject("Apple"));
  GravitySystem::FreezeMovementOnY(FindObject("Apple"));
  // The two calls are no mirror images: freezing Y leaves the rotation frozen after the lock,
  // while freezing X releases it.
  EXPECT_TRUE(!apple.freezeX && apple.freezeY && apple.freezeRotation);
  GravitySystem::FreezeMovementOnX(FindObject("Apple"));
  EXPECT_TRUE(apple.freezeX && !apple.freezeY && !apple.freezeRotation);
}

TEST(BalloonRow, ADragSwapsNeighboursOrGoesBack) {
  Player player = Player::In("balloon_row");
  Begin(player);
  player.Screenshot("balloon_row");
  // Half a unit off its place at -3 is not enough for a swap; the places are two units apart.
  Carry(player, "Green", {-3.5f, 0.5f});
  EXPECT_NEAR(PlaceOf("Green").x, -3, 0.01f);

  Carry(player, "Green", {-1, 0.5f});
  EXPECT_NEAR(PlaceOf("Green").x, -1, 0.01f);
  EXPECT_NEAR(PlaceOf("Red").x, -3, 0.01f);
  // Green has moved to -1, so Gold first goes to 1 and then changes places with Green. Just the
  // second of these swaps completes the row.
  Carry(player, "Gold", {1, 0.5f});
  EXPECT_FALSE(TheMinigame()->Finished());
  Carry(player, "Gold", {-1, 0.5f});
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
