#pragma once

#include "minigames/framework/gravity/gravity_object.h"

namespace game {

/// A puzzle of bodies that numbered switches make float or fall. It is complete when every body that has a place is in
/// it.
class GravitySystem : public Component, public Single<GravitySystem> {
 public:
  /// ON holds its objects up. DISABLED lifts them too, but never brings them down.
  enum class SwitchStates { ON, OFF, DISABLED };

  struct GravitySwitch {
    int switchID = 0;
    SwitchStates startingSwitchState = SwitchStates::OFF;
    SwitchStates currentSwitchState = SwitchStates::OFF;
  };

  struct PhysicsObject {
    /// The number of its switch.
    int physicsObjectID = 0;
    /// It is given a body and a GravityObject when it has none.
    Ref<Object> physicsObject;
    /// A heavier one falls faster and rises more slowly.
    float objectMass = 0;
    bool isLocked = false;
    bool canBeMoved = false;
    bool freezeY = false;
    bool dragWhileFlying = false;
    bool freezeRotation = false;
    /// Units per second, when it changes places.
    float swapSpeed = 6;
    std::vector<Ref<Object>> triggerObject;
    std::vector<TqPhysicsTriggerEvents> triggerEvents;
    /// Where the puzzle, or its last drag, began.
    Vec3 startPos{0};

    Ref<GravityObject> Behaviour() const { return ComponentOf<GravityObject>(physicsObject); }
  };

  struct TqPhysicsCompleteEvents {
    bool triggerOnce = false;
    float eventDelay = 0;
    EventList completeEvent;

    Routine InvokeEvent() const { return InvokeAfter(eventDelay, completeEvent); }
  };

  /// As in layers.yaml. A body that falls away from the ceiling must touch something before it can be dragged again.
  static constexpr int kBodyLayer = 11, kCeilingLayer = 12, kKeptLayer = 17;

  float gravityScale = 0;
  /// Off while two objects change places.
  Ref<Collider> lever;
  std::vector<GravitySwitch> gravitySwitches;
  std::vector<PhysicsObject> physicsObjects;
  std::vector<TqPhysicsCompleteEvents> completeEvents;
  Ref<Object> explosionObject;
  float explosionForce = 0;
  float explosionRadisu = 0;

  /// Presses the switches of that number.
  void SetGravity(int switchID);
  /// From DISABLED to OFF.
  void FixSwitch(int switchID);

  // These act on every one of its objects that is named like `obj`.
  void SetObjectGravityLock(bool state, Ref<Object> obj);
  void LockPhysicObject(Ref<Object> lockedObject) { SetObjectGravityLock(true, lockedObject); }
  void UnlockPhysicObject(Ref<Object> lockedObject) { SetObjectGravityLock(false, lockedObject); }
  void EnableObjectDrag(Ref<Object> obj) { SetCanMove(obj, true); }
  void DisableObjectDrag(Ref<Object> obj) { SetCanMove(obj, false); }

  /// Frees the height and the rotation.
  static void FreezeMovementOnX(Ref<Object> go);
  /// Frees the way sideways; a frozen rotation stays frozen.
  static void FreezeMovementOnY(Ref<Object> go);
  void StopFollowingCursor(Ref<Object> gravObj);

  /// Shows an explosion, and knocks back.
  void AddForceAtPoint(Ref<Object> point) const;
  /// The push grows with the distance from the point.
  void KnockBack(Ref<Object> point) const;

  void WinMinigameCheck();
  /// Null when `obj` is not one of its objects.
  PhysicsObject* Find(const Ref<Object>& obj);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnStart() override;

  void SetUp(PhysicsObject& entry) const;
  bool StartsFloating(const PhysicsObject& entry) const;
  float GravityOf(const PhysicsObject& entry, bool floating) const;
  void SetCanMove(const Ref<Object>& obj, bool canMove) const;
};

}  // namespace game
