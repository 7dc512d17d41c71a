/*
 * Sets up the puzzle's bodies, passes switch presses on to them as gravity, and decides when the
 * puzzle is complete. OnStart prepares each entry through SetUp; from then on SetGravity reaches
 * bodies by switch number, the lock and drag actions by name, and Find by identity. Each
 * GravityObject calls back into WinMinigameCheck when it lands in a place.
 */
#include "minigames/framework/gravity/gravity_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace game {
namespace {

constexpr float kExplosionTime = 1;

bool IsNamedLike(const GravitySystem::PhysicsObject& entry, const Ref<Object>& obj) {
  return entry.physicsObject && entry.physicsObject->Name() == obj->Name();
}

// Writes both flags, so passing false releases an axis that was frozen before. An object without a
// body is skipped.
void FreezeAxes(const Ref<Object>& object, bool x, bool y) {
  if (const Ref<RigidBody> body = object->Get<RigidBody>()) {
    body->freezeX = x;
    body->freezeY = y;
  }
}

}  // namespace

DESCRIBE_ENUM(GravitySystem::SwitchStates, ON, OFF, DISABLED);
DESCRIBE_RECORD(GravitySystem::GravitySwitch, FIELDS(switchID, startingSwitchState));
DESCRIBE_RECORD(GravitySystem::PhysicsObject,
                FIELDS(physicsObjectID, physicsObject, objectMass, isLocked, canBeMoved, freezeY, dragWhileFlying,
                       freezeRotation, swapSpeed, triggerObject, triggerEvents));
DESCRIBE_RECORD(GravitySystem::TqPhysicsCompleteEvents, FIELDS(triggerOnce, eventDelay, completeEvent));
DESCRIBE(GravitySystem, Component,
         FIELDS(gravityScale, lever, gravitySwitches, physicsObjects, completeEvents, explosionObject, explosionForce,
                explosionRadisu),
         ACTIONS(SetGravity, FixSwitch, LockPhysicObject, UnlockPhysicObject, EnableObjectDrag, DisableObjectDrag,
                 FreezeMovementOnX, FreezeMovementOnY, StopFollowingCursor, AddForceAtPoint, KnockBack,
                 WinMinigameCheck));

void GravitySystem::OnStart() {
  for (GravitySwitch& each : gravitySwitches) each.currentSwitchState = each.startingSwitchState;
  for (PhysicsObject& entry : physicsObjects) SetUp(entry);
}

void GravitySystem::SetUp(PhysicsObject& entry) const {
  Object& object = *entry.physicsObject;
  // Must be read before GetOrAdd below, after which every object has a GravityObject.
  const bool isAuthored = static_cast<bool>(entry.Behaviour());
  if (isAuthored || object.Layer() != kKeptLayer) object.SetLayer(kBodyLayer);
  entry.startPos = object.Position();
  // One that the scene made a GravityObject of keeps what it has: without a body it gets none.
  if (!isAuthored) object.GetOrAdd<RigidBody>();

  // The body has to be there already, because GravityObject looks it up just once, in OnCreate.
  GravityObject& behaviour = *object.GetOrAdd<GravityObject>();
  if (!isAuthored || behaviour.useSettingsFromGravitySystem) behaviour.freezeY = entry.freezeY;
  behaviour.canBeMoved = entry.canBeMoved;
  behaviour.dragWhileFlying = entry.dragWhileFlying;
  behaviour.triggerObjects = entry.triggerObject;
  // A copy, so the triggerOnce entries that a placement spends remain in this entry.
  behaviour.triggerEvents = entry.triggerEvents;
  behaviour.SetGravity(GravityOf(entry, StartsFloating(entry)));

  if (const Ref<RigidBody> body = object.Get<RigidBody>()) {
    body->mass = entry.objectMass;
    body->bodyType = RigidBody::BodyType::Dynamic;
    body->simulated = true;
    // Only ever adds a freeze: a rotation that was already frozen stays so, whatever the entry
    // says.
    body->freezeRotation |= isAuthored || entry.freezeRotation || entry.isLocked;
    if (entry.isLocked) FreezeAxes(&object, true, true);
  }
}

// Of several switches with its number, the last decides.
bool GravitySystem::StartsFloating(const PhysicsObject& entry) const {
  // Without a switch of its number, or with one that starts OFF or DISABLED, a body starts out
  // falling.
  const auto own = std::ranges::find(gravitySwitches.rbegin(), gravitySwitches.rend(), entry.physicsObjectID,
                                     &GravitySwitch::switchID);
  return own != gravitySwitches.rend() && own->startingSwitchState == SwitchStates::ON;
}

// The sign is what GravityObject takes for floating, given a positive gravityScale and mass. With
// gravityScale 2 and mass 4, a floating body gets 2 / -2 = -1 and a falling one 2 * 4 * 0.5 = 4.
// The mass divides when floating, so it must not be 0.
float GravitySystem::GravityOf(const PhysicsObject& entry, bool floating) const {
  return floating ? gravityScale / (entry.objectMass * -0.5f) : gravityScale * entry.objectMass * 0.5f;
}

void GravitySystem::SetGravity(int switchID) {
  for (GravitySwitch& pressed : gravitySwitches) {
    if (pressed.switchID != switchID) continue;
    SwitchStates& state = pressed.currentSwitchState;
    // Taken from the state before the press: OFF becomes ON and lifts, ON becomes OFF and drops,
    // DISABLED lifts and stays DISABLED.
    const bool floating = state != SwitchStates::ON;
    if (state != SwitchStates::DISABLED) state = floating ? SwitchStates::ON : SwitchStates::OFF;
    for (const PhysicsObject& entry : physicsObjects) {
      if (entry.physicsObjectID == switchID && entry.Behaviour())
        entry.Behaviour()->SetGravity(GravityOf(entry, floating));
    }
  }
}

// Changes the state alone. The bodies keep their gravity until the next press, which then turns
// the switch ON.
void GravitySystem::FixSwitch(int switchID) {
  for (GravitySwitch& each : gravitySwitches) {
    if (each.switchID == switchID && each.currentSwitchState == SwitchStates::DISABLED)
      each.currentSwitchState = SwitchStates::OFF;
  }
}

// Unlocking frees both axes, even one frozen by another action, but rotation goes back to the
// entry's own setting.
void GravitySystem::SetObjectGravityLock(bool state, Ref<Object> obj) {
  for (PhysicsObject& entry : physicsObjects) {
    if (!IsNamedLike(entry, obj)) continue;
    entry.isLocked = state;
    FreezeAxes(entry.physicsObject, state, state);
    if (const Ref<RigidBody> body = entry.physicsObject->Get<RigidBody>())
      body->freezeRotation = state || entry.freezeRotation;
  }
}

// Relies on SetUp having given each object its GravityObject.
void GravitySystem::SetCanMove(const Ref<Object>& obj, bool canMove) const {
  for (const PhysicsObject& entry : physicsObjects) {
    if (IsNamedLike(entry, obj)) entry.Behaviour()->canMove = canMove;
  }
}

void GravitySystem::FreezeMovementOnX(Ref<Object> go) {
  FreezeAxes(go, true, false);
  if (const Ref<RigidBody> body = go->Get<RigidBody>()) body->freezeRotation = false;
}

void GravitySystem::FreezeMovementOnY(Ref<Object> go) { FreezeAxes(go, false, true); }

void GravitySystem::StopFollowingCursor(Ref<Object> gravObj) {
  LogInfo("Poziv za zaustavljanje");
  if (const PhysicsObject* entry = Find(gravObj)) {
    LogInfo("nasao objekat");
    // Ends the pull from the next fixed step on. A body being held keeps its held gravity until
    // the pointer is released.
    entry->Behaviour()->canBeMoved = false;
  }
}

void GravitySystem::AddForceAtPoint(Ref<Object> point) const {
  const Ref<Object> explosion = Instantiate(explosionObject, point->Position(), point->WorldRotation());
  explosion->GetOrAdd<CircleCollider>()->radius = explosionRadisu;
  DestroyAfter(explosion, kExplosionTime);
  KnockBack(point);
}

// The offset from the point is the push: with force 3, a body 2 units to the right gets an impulse
// of 6 to the right, and one exactly on the point gets none. It is applied per collider found, not
// per body.
void GravitySystem::KnockBack(Ref<Object> point) const {
  for (const Ref<Collider>& hit : CollidersInCircle(point->Position(), explosionRadisu)) {
    if (const auto body = hit->Get<RigidBody>())
      body->AddImpulse(Vec2(hit->Owner().Position() - point->Position()) * explosionForce);
  }
}

// Bodies without a place don't hold up completion. This runs at each placement, so completeEvents
// that aren't triggerOnce fire again whenever a body is placed while all the others are in theirs.
void GravitySystem::WinMinigameCheck() {
  const bool isComplete = std::ranges::none_of(physicsObjects, [](const PhysicsObject& entry) {
    const Ref<GravityObject> behaviour = entry.Behaviour();
    return behaviour && !behaviour->triggerObjects.empty() && !behaviour->correctlyPlaced;
  });
  if (isComplete) RunAndSpend(*this, completeEvents);
}

// A null `obj` would match an entry whose object is unset, hence the extra test. The pointer leads
// into physicsObjects and holds only until that list is resized.
GravitySystem::PhysicsObject* GravitySystem::Find(const Ref<Object>& obj) {
  const auto found = std::ranges::find(physicsObjects, obj, &PhysicsObject::physicsObject);
  return obj && found != physicsObjects.end() ? &*found : nullptr;
}

}  // namespace game
