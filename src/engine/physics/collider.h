#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace engine {

struct PhysicsMaterial;

/// A shape in its object's x-y plane that the pointer and queries can hit, and that a body collides with.
class Collider : public Component {
 public:
  using Paths = std::vector<std::vector<Vec2>>;

  static Roster<Collider>& All();

  Vec2 offset{0};
  /// Bodies pass through a trigger, and only report it.
  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> material;

  /// Where the ray's line meets it, which may be behind the ray's origin.
  std::optional<float> DistanceAlong(const Ray& ray) const;
  /// Ignores z.
  bool Contains(Vec2 worldPoint) const { return DistanceAlong({WithZ(worldPoint, 0)}).has_value(); }
  /// Closed paths in the world's x and y.
  Paths WorldOutline() const;
  Rect WorldBounds() const;

  /// Around the offset.
  virtual Paths LocalOutline() const = 0;

 protected:
  void OnEnable() override { All().Add(this, &colliderPlace); }
  void OnDisable() override { All().Remove(this, colliderPlace); }
  /// The room that the object's picture or widget takes; a unit square without one.
  Rect FittedBounds() const;

 private:
  virtual bool ContainsLocal(Vec2 point) const = 0;

  RosterPlace colliderPlace;
};

/// Each of the three takes the shape of its object's picture when it is created without one of its own.
class BoxCollider : public Collider {
 public:
  Vec2 size{0};

  Paths LocalOutline() const override;

 private:
  void OnCreate() override;
  bool ContainsLocal(Vec2 point) const override { return Rect::Around({}, glm::abs(size)).Contains(point); }
};

class CircleCollider : public Collider {
 public:
  float radius = 0;

  Paths LocalOutline() const override;

 private:
  void OnCreate() override;
  bool ContainsLocal(Vec2 point) const override { return glm::length(point) <= radius; }
};

class PolygonCollider : public Collider {
 public:
  Paths paths;

  Paths LocalOutline() const override { return paths; }

 private:
  void OnCreate() override;
  bool ContainsLocal(Vec2 point) const override;
};

/// Switches an object's first collider, when there is such an object and it has one.
void SetColliderEnabled(const Ref<Object>& object, bool on);

}  // namespace engine
