/*
 * Keeps an object's pose as local values and derives world values by walking up its parents. The
 * local setters store a value and mark the pose stale; the world setters first turn their value
 * into a local one, then go through those same setters. RefreshPose rebuilds the cached matrix and
 * clears the mark.
 */
#include "engine/scene/component.h"

namespace engine {
namespace {

/// Divides axis by axis; where the divisor is 0 the answer is that of `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

}  // namespace

void Object::SetLocalRotation(Rotation rotation) {
  localRotation = rotation;
  MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkPoseStale();
}

Rotation Object::WorldRotation() const {
  return parent ? parent->WorldRotation() * parent->Mirrored(localRotation) : localRotation;
}

Vec3 Object::WorldScale() const { return parent ? InheritedScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) {
  // On an axis that can't be solved because a scale is 0, the current local position stays.
  SetLocalPosition(parent ? parent->ToLocal(position, localPosition) : position);
}

void Object::SetRotation(Rotation rotation) {
  // Mirroring twice gives the rotation back, so the same call undoes what WorldRotation applies.
  SetLocalRotation(parent ? parent->Mirrored(parent->WorldRotation().Inverse() * rotation) : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint, Vec3 fallback) const {
  // NaN as the parent's fallback marks lost axes, so that only this object's own `fallback` fills
  // them.
  const Vec3 offset = (parent ? parent->ToLocal(worldPoint, Vec3(NAN)) : worldPoint) - localPosition;
  // An axis that an ancestor has flattened is unknown; keep it out of the turn, then fall back.
  const glm::bvec3 unknown = glm::isnan(offset);
  // A NaN left in would spread to the other axes through the quaternion product.
  const Vec3 known = glm::mix(offset, Vec3(0), unknown);
  const Vec3 unturned = localRotation.IsIdentity() ? known : glm::conjugate(localRotation.Quaternion()) * known;
  return glm::mix(Unscale(unturned, localScale, fallback), fallback, unknown);
}

Rotation Object::Mirrored(const Rotation& rotation) const {
  if (rotation.IsIdentity()) return rotation;
  Vec3 sign(1);
  for (const Object* object = this; object; object = object->parent) {
    sign = glm::mix(sign, -sign, glm::lessThan(object->localScale, Vec3(0)));
  }
  if (sign == Vec3(1)) return rotation;
  // A mirror in x alone gives the factors (1, -1, -1): turns about x stay, those about y and z
  // reverse.
  return Rotation::Euler(rotation.Angles() * Vec3(sign.y * sign.z, sign.x * sign.z, sign.x * sign.y));
}

Vec3 Object::InheritedScale() const {
  const Vec3 outer = parent->WorldScale();
  if (localRotation.IsIdentity() || (outer.x == outer.y && outer.y == outer.z)) return outer;
  // A turned child's axes are stretched by those of the parent along which they lie.
  const glm::mat3 axes = glm::mat3_cast(localRotation.Quaternion());
  // With an outer scale of (2, 1, 1) and a quarter turn about z, this gives (1, 2, 1).
  const Vec3 stretch(glm::length(outer * axes[0]), glm::length(outer * axes[1]), glm::length(outer * axes[2]));
  return stretch * glm::sign(outer);
}

void Object::KeepWorldScale(Vec3 scale) {
  SetLocalScale(parent ? Unscale(scale, InheritedScale(), localScale) : scale);
}

void Object::MarkTreeStale() {
  poseIsStale = true;
  if (children.IsEmpty()) return;
  for (Object* child : children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
  Mat4 local = localRotation.IsIdentity() ? Mat4(1) : glm::mat4_cast(localRotation.Quaternion());
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);
  localToWorld = parent ? parent->LocalToWorld() * local : local;
  poseIsStale = false;
}

}  // namespace engine
