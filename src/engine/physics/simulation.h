#pragma once

#include <map>

#include "engine/physics/rigid_body.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

namespace engine {

/// Mirrors the bodies and colliders into the physics library before each step, and the outcome back after it. The
/// components stay the truth, so the game can change them freely in between.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(Roster<RigidBody>& rigidBodies);

 private:
  /// A rigid body, or the wall that a collider without one makes.
  struct Body {
    Ref<Component> source;
    b2Body* body = nullptr;
    /// The object's pose as it was last read or written; another means a teleport.
    Vec3 pose{NAN};
    /// Holds the frozen axes, and where it was made.
    b2Joint* holder = nullptr;
    glm::bvec2 heldAxes{false};
    Vec2 heldAt{0};
    bool seen = false;
  };

  struct Shape {
    Ref<Collider> collider;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// In the body's space, as the fixtures were made.
    Collider::Paths outline;
    bool seen = false;
  };

  using Pair = std::pair<uint64_t, uint64_t>;

  Body& MirrorPose(Component& source);
  void MirrorBody(RigidBody& rigidBody);
  void HoldFrozenAxes(const RigidBody& rigidBody, Body& mirror);
  void MirrorCollider(Collider& collider);
  void Rebuild(Shape& shape, b2Body& body, Collider::Paths outline) const;
  static void Weigh(const RigidBody& rigidBody, b2Body& body);
  void DropUnseen();
  static void ReadBack(RigidBody& rigidBody, Body& mirror);
  void ReportContacts();

  std::unique_ptr<b2World> world;
  /// What the holders are fixed to.
  b2Body* ground;
  std::map<uint64_t, Body> bodies;
  std::map<uint64_t, Shape> shapes;
  std::map<Pair, Contact> touching;
};

}  // namespace engine
