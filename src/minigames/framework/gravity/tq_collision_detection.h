#pragma once

#include "minigames/framework/gravity/gravity_system.h"

namespace game {

/// Turns the contacts and overlaps of its object into events.
///
/// With `singleCollision` it is the feeler of a gravity puzzle's object instead, and sits on a child of that. It
/// collects what the object touches while it is dragged; on release the object changes places with the first of them,
/// or goes back. The feeler then switches its own object off, until the scene switches it on again.
class TqCollisionDetection : public Component, public ContactListener {
 public:
  struct CollisionEvent {
    /// The names of the objects for which it fires; with none, all.
    std::vector<std::string> specificObjects;
    float delayTime = 0;
    EventList collisionEvent;
  };

  /// It has one partner at a time, and ignores all others meanwhile.
  bool specificInteractions = false;
  bool singleCollision = false;
  std::vector<CollisionEvent> collisionEnterEvents, collisionStayEvents, collisionExitEvents;

  /// Scenes wire these to the dragged object's press and release, as "OnPointerDown" and "OnPointerUp".
  void BeginDrag();
  void EndDrag();

  /// The lever, and every object and feeler of the puzzle.
  static void EnableObjectsDrag(bool enabled);
  /// Its place among the puzzle's objects; -1 for anything else.
  static int GetIndex(const Ref<Object>& obj);
  static void EnableDragObject(Ref<Object> obj) { obj->Get<GravityObject>()->SetCanDrag(true); }
  static void DisableDragObject(Ref<Object> obj) { obj->Get<GravityObject>()->SetCanDrag(false); }
  static void RigidBodyToStatic(Ref<RigidBody> r) { r->bodyType = RigidBody::BodyType::Static; }
  static void RigidBodyToDynamic(Ref<RigidBody> r) { r->bodyType = RigidBody::BodyType::Dynamic; }
  static void SetColorTestRED(Ref<SpriteRenderer> sr);
  static void SetColorTestGreen(Ref<SpriteRenderer> sr);
  void PlayAnimation(const std::shared_ptr<AnimationClip>& clip) const;

  void OnContact(const Contact& contact) override;

 private:
  /// One object on its way, at its own speed.
  struct Move {
    Move(const GravitySystem::PhysicsObject& entry, Vec3 target);

    Ref<Object> object;
    Vec3 from, to;
    float duration;
  };

  void Fire(const std::vector<CollisionEvent>& events, const Ref<Object>& other);
  bool IsPartner(const Ref<Object>& other) const;
  void Begin(const Ref<Object>& other);
  void End(const Ref<Object>& other);
  void Add(const Contact& contact);
  /// With `selectNext`, what is touched next becomes the selected one.
  void Remove(const Contact& contact, bool selectNext = true);
  Routine GoToPos(std::vector<Move> moves);

  /// The partner's name; empty without one.
  std::string currentlyInteractingWith;
  Ref<Object> partner;
  /// In the order in which they were touched.
  std::vector<Contact> selection;
  /// Among the puzzle's objects, the one that a release changes places with; -1 for none. It is the first one touched
  /// while there was none, and whatever comes first once the first is left, a wall too.
  int selectedIndex = -1;
  bool canSelect = false;
  bool canDrag = true;
};

}  // namespace game
