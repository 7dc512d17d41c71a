/*
 * Keeps a quaternion and its Euler angles in step. Made from angles, a rotation stores them
 * reduced and derives the quaternion; made from a quaternion, it works the angles out from the
 * matrix. Products and inverses stay with angles where turns about z allow it, and otherwise go
 * through quaternions, which costs a little rounding.
 */
#include "engine/base/rotation.h"

namespace engine {
namespace {

constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

Vec3 Reduced(Vec3 degrees) { return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)}; }

Vec3 Decompose(glm::quat quaternion) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(quaternion)));
  // Rounding can push the sine just past 1, where asin would give NaN.
  const double pitch = std::asin(std::clamp(-m[2][1], -1.0, 1.0));
  // Straight up or down, yaw and roll are the same turn; yaw takes all of it.
  const bool upright = std::abs(m[2][1]) > 0.9999999;
  const double yaw = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const double roll = upright ? 0 : std::atan2(m[0][1], m[1][1]);
  return Reduced(glm::degrees(glm::dvec3(pitch, yaw, roll)));
}

}  // namespace

Rotation::Rotation(glm::quat quaternion) : quaternion(glm::normalize(quaternion)), angles(Decompose(quaternion)) {}

Rotation Rotation::Euler(Vec3 degrees) {
  Rotation rotation;
  rotation.angles = Reduced(degrees);
  const Vec3 radians = glm::radians(rotation.angles);
  rotation.quaternion = glm::angleAxis(radians.z, kForward);
  if (!rotation.IsAboutZ()) {
    rotation.quaternion = glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * rotation.quaternion;
  }
  return rotation;
}

Rotation Rotation::Looking(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is parallel to `forward` or zero: take the part of +x that is square to `forward`. That
  // vanishes too when `forward` lies along x, hence the next fallback.
  if (right == Vec3(0)) right = Normalized(glm::cross(forward, glm::cross(kRight, forward)));
  if (right == Vec3(0)) right = kForward;
  return Rotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Rotation Rotation::Inverse() const { return IsAboutZ() ? AboutZ(-angles.z) : Rotation(glm::conjugate(quaternion)); }

Rotation Rotation::operator*(const Rotation& inner) const {
  if (IsIdentity()) return inner;
  if (inner.IsIdentity()) return *this;
  // The inner z turn comes first of all, right beside this rotation's own z turn, so the two just
  // add: 350 and 20 give 10. An outer z turn has no such shortcut when the inner one tilts.
  if (inner.IsAboutZ()) return Euler(angles + inner.angles);
  return Rotation(quaternion * inner.quaternion);
}

bool Rotation::operator==(const Rotation& other) const {
  // A quaternion and its negative are the same orientation, hence the absolute value. The dot
  // product is the cosine of half the turn, so the limit allows about 0.16 degrees.
  return std::abs(glm::dot(quaternion, other.quaternion)) > 0.999999f;
}

float AngleBetween(const Rotation& a, const Rotation& b) {
  if (a.Angles() == b.Angles()) return 0;
  const glm::quat turn = glm::conjugate(a.Quaternion()) * b.Quaternion();
  // Unlike an arc cosine of w, this stays accurate for tiny turns.
  return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Rotation Lerp(Rotation from, Rotation to, float t) {
  if (t >= 1) return to;
  if (t <= 0) return from;
  // Flipping one end when the dot product is negative keeps the blend on the shorter way.
  const float side = glm::dot(from.Quaternion(), to.Quaternion()) < 0 ? -1 : 1;
  return Rotation(from.Quaternion() * (1 - t) + to.Quaternion() * (t * side));
}

Rotation Slerp(Rotation from, Rotation to, float t) {
  if (t >= 1) return to;
  if (t <= 0) return from;
  return Rotation(glm::slerp(from.Quaternion(), to.Quaternion(), t));
}

Rotation RotateTowards(Rotation from, Rotation to, float maxDegrees) {
  // With 90 degrees to go and at most 30 allowed, t is 1/3. With nothing to go, Fraction gives 1
  // and the result is `to`.
  return Slerp(from, to, Fraction(maxDegrees, AngleBetween(from, to)));
}

}  // namespace engine
