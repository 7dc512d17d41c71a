/*
 * Runs one fixed step of the physics library on a copy of the game's bodies and colliders. Step
 * brings the copy up to date, removes what no longer takes part, lets the library move the rest,
 * writes the outcome to the components and then reports contacts. Library objects are kept between
 * steps in two maps keyed by component id. A flag on each entry, set while mirroring, tells what
 * is still in use.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include "engine/base/lists.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kTolerance = 1e-3f;

b2Vec2 ToLibrary(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromLibrary(b2Vec2 vector) { return {vector.x, vector.y}; }
// The third component is the angle about z in degrees, not a depth.
Vec3 PoseOf(const Object& object) { return WithZ(object.Position(), object.Angles().z); }

bool AreAlike(const Collider::Paths& a, const Collider::Paths& b) {
  return std::ranges::equal(a, b, [](const auto& one, const auto& other) {
    return std::ranges::equal(one, other, [](Vec2 p, Vec2 q) { return Near(p, q, kTolerance); });
  });
}

/// Twice the area; positive for an anticlockwise path.
float Winding(const std::vector<Vec2>& path) {
  float sum = 0;
  // Sums a fan of triangles from the first point. A unit square taken anticlockwise gives 1 + 1 =
  // 2, and fewer than three points give 0.
  for (size_t i = 2; i < path.size(); ++i) sum += Cross(path[i - 1] - path[0], path[i] - path[0]);
  return sum;
}

/// The library takes only small convex polygons, so any other is cut into triangles, ear by ear.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> path) {
  if (Winding(path) < 0) std::ranges::reverse(path);
  const auto cornerAt = [&](size_t i) {
    return std::vector{path[i], path[(i + 1) % path.size()], path[(i + 2) % path.size()]};
  };
  // Another point on the cut spoils an ear too: what is left would be pinched there, and a later cut could leave the
  // path.
  const auto isEar = [&](const std::vector<Vec2>& corner) {
    const float winding = Winding(corner);
    // A corner that turns right is no ear. A straight one is, which takes its middle point out;
    // IsSolid later drops the flat piece.
    if (winding <= 0) return winding == 0;
    return std::ranges::none_of(path, [&](Vec2 p) {
      return !Contains(corner, p) && Cross(corner[1] - corner[0], p - corner[0]) >= 0 &&
             Cross(corner[2] - corner[1], p - corner[1]) >= 0 && Cross(corner[0] - corner[2], p - corner[2]) >= 0;
    });
  };
  bool convex = path.size() <= b2_maxPolygonVertices;
  for (size_t i = 0; i < path.size(); ++i) convex = convex && Winding(cornerAt(i)) >= 0;
  if (convex) return {path};

  std::vector<std::vector<Vec2>> pieces;
  for (size_t i = 0; path.size() >= 3 && i < path.size();) {
    if (!isEar(cornerAt(i++))) continue;
    pieces.push_back(cornerAt(i - 1));
    // After the increment, i is the ear's middle point: with five points and an ear that starts at
    // 4, i is 5 and point 0 goes. Each cut shortens the path, so the loop ends.
    path.erase(path.begin() + static_cast<ptrdiff_t>(i % path.size()));
    i = 0;
  }
  return pieces;
}

/// The library refuses slivers.
bool IsSolid(const std::vector<Vec2>& piece) {
  for (size_t i = 0; i < piece.size(); ++i) {
    if (Near(piece[i], piece[(i + 1) % piece.size()], b2_linearSlop)) return false;
  }
  return Winding(piece) > kTolerance;
}

b2Body* NewWall(b2World& world) {
  const b2BodyDef wall;
  return world.CreateBody(&wall);
}

}  // namespace

Simulation::Simulation() : world(std::make_unique<b2World>(b2Vec2(0, -RigidBody::kGravity))), ground(NewWall(*world)) {
  // The library leaves a sleeping body alone until something wakes it, and moving the wall under
  // it with SetTransform does not.
  world->SetAllowSleeping(false);
}

Simulation::~Simulation() = default;

void Simulation::Step(Roster<RigidBody>& rigidBodies) {
  // Bodies come before colliders, because MirrorCollider looks its carrier up in the map.
  rigidBodies.ForEach([&](RigidBody& rigidBody) {
    if (rigidBody.simulated) MirrorBody(rigidBody);
  });
  Collider::All().ForEach([&](Collider& collider) { MirrorCollider(collider); });
  DropUnseen();
  for (const auto& [id, mirror] : bodies) {
    // Adding or removing a fixture makes the library work the mass out again, so this has to
    // follow both.
    if (const Ref<RigidBody> rigidBody = mirror.source.As<RigidBody>()) Weigh(*rigidBody, *mirror.body);
  }

  world->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

  for (auto& [id, mirror] : bodies) {
    if (const Ref<RigidBody> rigidBody = mirror.source.As<RigidBody>()) ReadBack(*rigidBody, mirror);
  }
  ReportContacts();
}

Simulation::Body& Simulation::MirrorPose(Component& source) {
  Body& mirror = bodies[AnyRef(&source).Id()];
  if (!mirror.body) mirror = {&source, NewWall(*world)};
  const Vec3 pose = PoseOf(source.Owner());
  // A new entry's pose is NaN, which differs from everything, so the first call places the body.
  // Later only a teleport does; otherwise the library's own position is left as it is.
  if (std::exchange(mirror.pose, pose) != pose) mirror.body->SetTransform(ToLibrary(pose), Radians(pose.z));
  mirror.seen = true;
  return mirror;
}

void Simulation::MirrorBody(RigidBody& rigidBody) {
  constexpr std::array kTypes{b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  Body& mirror = MirrorPose(rigidBody);
  b2Body& body = *mirror.body;
  body.SetType(kTypes.at(static_cast<size_t>(rigidBody.bodyType)));
  body.SetFixedRotation(rigidBody.freezeRotation);
  HoldFrozenAxes(rigidBody, mirror);
  const bool isLed = rigidBody.destination.has_value();
  body.SetGravityScale(isLed || rigidBody.freezeY || !std::isfinite(rigidBody.gravityScale) ? 0
                                                                                            : rigidBody.gravityScale);
  body.SetLinearDamping(isLed ? 0 : rigidBody.linearDrag);
  body.SetAngularDamping(rigidBody.angularDrag);
  // A led body gets the speed that covers the way in one step: 0.5 units in a step of 0.02 s would
  // be 25 units per second. Gravity and linear drag are off above, as they would change it.
  const Vec2 velocity = isLed ? (*rigidBody.destination - Vec2(mirror.pose)) / Time::kFixedStep : rigidBody.velocity;
  body.SetLinearVelocity(ToLibrary(velocity * Vec2(!rigidBody.freezeX, !rigidBody.freezeY)));
  body.SetAngularVelocity(rigidBody.freezeRotation ? 0 : Radians(rigidBody.angularVelocity));
}

// The library freezes only rotation. A joint holds the rest against a load: a pin, or a rail on which the body can
// turn.
void Simulation::HoldFrozenAxes(const RigidBody& rigidBody, Body& mirror) {
  const bool isDynamic = rigidBody.bodyType == RigidBody::BodyType::Dynamic;
  const glm::bvec2 frozen(isDynamic && rigidBody.freezeX, isDynamic && rigidBody.freezeY);
  // A free axis counts as 0, so moving along it keeps the joint. With x frozen, (3, 7) and (3, 9)
  // both give (3, 0), while (4, 7) gives (4, 0) and a new joint.
  const Vec2 place = Vec2(frozen) * Vec2(mirror.pose);
  if (frozen == mirror.heldAxes && Near(place, mirror.heldAt, kTolerance)) return;
  mirror.heldAxes = frozen;
  mirror.heldAt = place;
  if (mirror.holder) world->DestroyJoint(std::exchange(mirror.holder, nullptr));
  if (glm::all(frozen)) {
    b2RevoluteJointDef pin;
    pin.Initialize(ground, mirror.body, mirror.body->GetPosition());
    mirror.holder = world->CreateJoint(&pin);
  } else if (glm::any(frozen)) {
    b2WheelJointDef rail;
    rail.Initialize(ground, mirror.body, mirror.body->GetPosition(), ToLibrary(Vec2(glm::not_(frozen))));
    mirror.holder = world->CreateJoint(&rail);
  }
}

void Simulation::MirrorCollider(Collider& collider) {
  const Ref<RigidBody> carrier = collider.Owner().GetInParents<RigidBody>();
  // The collider of a body that is switched off must not become a wall. It stays unseen, and
  // DropUnseen removes its fixtures.
  if (carrier && !(carrier->simulated && carrier->IsActiveAndEnabled())) return;
  b2Body& body = carrier ? *bodies.at(carrier.Id()).body : *MirrorPose(collider).body;

  Collider::Paths outline = collider.WorldOutline();
  for (std::vector<Vec2>& path : outline) {
    // In the body's space the outline stays the same while the body moves, so only a change of
    // shape or of place on the body rebuilds the fixtures.
    for (Vec2& point : path) point = FromLibrary(body.GetLocalPoint(ToLibrary(point)));
  }
  Shape& shape = shapes[AnyRef(&collider).Id()];
  shape.collider = &collider;
  shape.seen = true;
  if (shape.body != &body || !AreAlike(shape.outline, outline)) Rebuild(shape, body, std::move(outline));

  const std::shared_ptr<PhysicsMaterial> material =
      collider.material || !carrier ? collider.material : carrier->material;
  static const PhysicsMaterial plain;
  for (b2Fixture* fixture : shape.fixtures) {
    fixture->SetSensor(collider.isTrigger);
    fixture->SetFriction((material ? *material : plain).friction);
    fixture->SetRestitution((material ? *material : plain).bounciness);
  }
}

void Simulation::Rebuild(Shape& shape, b2Body& body, Collider::Paths outline) const {
  // The old body still exists here, even if it is no longer used, because DropUnseen runs after
  // the colliders are mirrored.
  for (b2Fixture* fixture : std::exchange(shape.fixtures, {})) shape.body->DestroyFixture(fixture);
  shape.body = &body;
  shape.outline = std::move(outline);
  const auto attach = [&](const b2Shape& geometry) {
    shape.fixtures.push_back(body.CreateFixture(&geometry, 1));
    shape.fixtures.back()->GetUserData().pointer = shape.collider.Id();
  };

  if (shape.collider.As<CircleCollider>()) {
    // Takes two opposite points of the rim: (1, 0) and (-1, 0) give the centre (0, 0) and radius
    // 1. This relies on an even number of points.
    const std::vector<Vec2>& rim = shape.outline.front();
    b2CircleShape circle;
    circle.m_p = ToLibrary((rim.front() + rim[rim.size() / 2]) / 2.f);
    circle.m_radius = glm::distance(rim.front(), rim[rim.size() / 2]) / 2;
    if (circle.m_radius > b2_linearSlop) attach(circle);
    return;
  }
  for (const std::vector<Vec2>& path : shape.outline) {
    for (const std::vector<Vec2>& piece : ConvexPieces(path)) {
      if (!IsSolid(piece)) continue;
      std::vector<b2Vec2> corners;
      std::ranges::transform(piece, std::back_inserter(corners), ToLibrary);
      b2PolygonShape polygon;
      polygon.Set(corners.data(), static_cast<int>(corners.size()));
      attach(polygon);
    }
  }
}

// The shape decides how the mass is spread, the component how much there is.
void Simulation::Weigh(const RigidBody& rigidBody, b2Body& body) {
  const float mass = std::max(rigidBody.mass, kTolerance);
  if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
  b2MassData spread;
  body.GetMassData(&spread);
  // The inertia grows with the mass: from mass 4 and inertia 2, a mass of 10 gives 2 * 10 / 4 = 5.
  spread.I *= spread.mass > 0 ? mass / spread.mass : 0;
  spread.mass = mass;
  if (body.IsFixedRotation()) spread.I = 0;
  body.SetMassData(&spread);
}

void Simulation::DropUnseen() {
  // Shapes go first, since destroying a body frees its fixtures and would leave the pointers to
  // them dangling.
  std::erase_if(shapes, [](const auto& entry) {
    const Shape& shape = entry.second;
    if (shape.seen) return false;
    for (b2Fixture* fixture : shape.fixtures) shape.body->DestroyFixture(fixture);
    return true;
  });
  std::erase_if(bodies, [&](const auto& entry) {
    if (!entry.second.seen) world->DestroyBody(entry.second.body);
    return !entry.second.seen;
  });
  for (auto& [id, shape] : shapes) shape.seen = false;
  for (auto& [id, mirror] : bodies) mirror.seen = false;
}

void Simulation::ReadBack(RigidBody& rigidBody, Body& mirror) {
  b2Body& body = *mirror.body;
  const bool wasLed = std::exchange(rigidBody.destination, std::nullopt).has_value();
  const glm::bvec2 frozen(rigidBody.freezeX, rigidBody.freezeY);
  rigidBody.velocity = wasLed ? Vec2(0) : glm::mix(FromLibrary(body.GetLinearVelocity()), Vec2(0), frozen);
  rigidBody.angularVelocity = Degrees(body.GetAngularVelocity());
  if (body.GetType() == b2_staticBody) return;

  // A joint can give a little under load, so a frozen coordinate is taken from the pose before the
  // step, and the library's body is set back to it.
  const Vec2 position = glm::mix(FromLibrary(body.GetPosition()), Vec2(mirror.pose), frozen);
  if (glm::any(frozen)) body.SetTransform(ToLibrary(position), body.GetAngle());
  Object& object = rigidBody.Owner();
  // What did not move by itself is left alone, so that a parent which has moved carries it along.
  if (position != Vec2(mirror.pose)) {
    object.SetPosition(WithZ(position, object.Position().z));
    // Reads the object's own value back, which rounding may have made differ from the one written.
    // MirrorPose would take any difference for a teleport.
    mirror.pose = WithZ(object.Position(), mirror.pose.z);
  }
  if (body.GetAngle() != Radians(mirror.pose.z)) {
    object.SetAngles(WithZ(object.Angles(), Degrees(body.GetAngle())));
    mirror.pose.z = object.Angles().z;
  }
}

}  // namespace engine
