#pragma once

#include "engine/physics/rigid_body.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// Calls that a placement fires, some only the first time.
struct TqPhysicsTriggerEvents {
  bool triggerOnce = false;
  float eventDelay = 0;
  EventList triggerEvent;

  Routine InvokeEvent() const { return InvokeAfter(eventDelay, triggerEvent); }
};

/// Runs the entries on `host`, and drops those that fire only once.
template <class Entry>
void RunAndSpend(Component& host, std::vector<Entry>& entries) {
  RunEventsOn(host, entries);
  std::erase_if(entries, [](const Entry& entry) { return entry.triggerOnce; });
}

/// A body of the gravity puzzle. While it floats the player can drag it; it is placed while it touches one of its
/// trigger objects. The GravitySystem gives it its settings.
class GravityObject : public Component, public ContactListener {
 public:
  /// Touching one of them ends a drag.
  std::vector<Ref<Collider>> releaseMovementOnTouch;
  /// `freezeY` is taken from the system too.
  bool useSettingsFromGravitySystem = false;
  /// While dragged it stays at the greatest height that it has reached.
  bool freezeY = false;

  bool canBeMoved = false;
  /// It can be dragged before it has touched anything.
  bool dragWhileFlying = false;
  /// It has touched something.
  bool canMove = false;
  /// The share of the way to the pointer that it makes in each fixed step.
  float smooth = 0.0625f;
  std::vector<Ref<Object>> triggerObjects;
  std::vector<TqPhysicsTriggerEvents> triggerEvents;
  bool correctlyPlaced = false;

  /// Off for every object while two change places.
  bool CanDrag() const { return canDrag; }
  void SetCanDrag(bool can) { canDrag = can; }
  /// The gravity that it has whenever it is not being held. One without a body only keeps the number.
  void SetGravity(float gravityScale);

  void OnContact(const Contact& contact) override;

 private:
  void OnCreate() override;
  void OnPointerDown() override;
  void OnFixedUpdate() override;
  void OnPointerUp() override;

  bool IsFloating() const { return rb && rb->gravityScale < 0; }
  void LetGo();
  void Touch(const Ref<Collider>& other);

  Ref<RigidBody> rb;
  bool canDrag = true;
  bool followMouseCursor = false;
  float originalGravityScale = 0;
  float maxPosY = -500;
};

}  // namespace game
