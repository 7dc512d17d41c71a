#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"

namespace engine {

/// Moves its object in the x-y plane by physics, with the colliders of the object and of those below it as its shape.
/// Colliders without a body are walls. Writing the object's pose teleports the body. Fields may be changed at any time.
class RigidBody : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  /// Downwards, in units per second squared.
  static constexpr float kGravity = 9.81f;

  /// One fixed step, then the contacts. It costs nothing while there are no bodies.
  static void StepAll();

  BodyType bodyType = BodyType::Dynamic;
  /// Otherwise neither it nor its colliders take part.
  bool simulated = true;
  float mass = 1;
  /// A negative one falls upwards.
  float gravityScale = 1;
  float linearDrag = 0, angularDrag = 0.05f;
  bool freezeX = false, freezeY = false, freezeRotation = false;
  /// For those of its colliders that have none.
  std::shared_ptr<PhysicsMaterial> material;
  /// Units and degrees per second.
  Vec2 velocity{0};
  float angularVelocity = 0;

  void AddImpulse(Vec2 impulse) { velocity += bodyType == BodyType::Dynamic && mass > 0 ? impulse / mass : Vec2(0); }
  /// Goes there during the next fixed step; a dynamic body is stopped by what is in the way.
  void MoveTo(Vec2 worldPosition) { destination = worldPosition; }
  void SetBodyType(BodyType type) { bodyType = type; }
  void SetSimulated(bool on) { simulated = on; }
  void SetGravityScale(float scale) { gravityScale = scale; }

 private:
  friend class Simulation;
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec2> destination;
  RosterPlace bodyPlace;
};

/// Two colliders that touch or overlap, as one of them sees it.
struct Contact {
  enum class Phase { Begin, Stay, End };

  Phase phase;
  /// One of the two is a trigger.
  bool isTrigger;
  /// The other may have been destroyed by the time the contact ends.
  Ref<Collider> own, other;
};

/// Hears of the contacts of its object's colliders and, beside a body, of all that body's colliders.
class ContactListener {
 public:
  virtual void OnContact(const Contact& contact) = 0;

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
