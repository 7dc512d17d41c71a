#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/base/maths.h"

namespace engine {

/// An orientation that remembers the angles it was made from, so that they read back exactly.
/// Angles are in degrees and apply about z first, then x, then y.
class Rotation {
 public:
  Rotation() = default;
  explicit Rotation(glm::quat quaternion);

  static Rotation Euler(Vec3 degrees);
  static Rotation AboutZ(float degrees) { return Euler({0, 0, degrees}); }
  /// Turns +z towards `forward`, keeping +y as near to `up` as it can. No turn for a zero vector.
  static Rotation Looking(Vec3 forward, Vec3 up = {0, 1, 0});

  /// Each within [0, 360).
  Vec3 Angles() const { return angles; }
  glm::quat Quaternion() const { return quaternion; }
  bool IsIdentity() const { return angles == Vec3(0); }
  Rotation Inverse() const;

  /// `inner` first, then this. Turns about z add up exactly.
  Rotation operator*(const Rotation& inner) const;
  Vec3 operator*(Vec3 vector) const { return quaternion * vector; }
  /// The same orientation but for rounding.
  bool operator==(const Rotation& other) const;

 private:
  bool IsAboutZ() const { return angles.x == 0 && angles.y == 0; }

  glm::quat quaternion{1, 0, 0, 0};
  Vec3 angles{0};
};

/// The shorter turn between two orientations, in degrees.
float AngleBetween(const Rotation& a, const Rotation& b);

/// Blend the shorter way round, ending exactly on `to`: linearly and normalised, or at an even angular speed.
Rotation Lerp(Rotation from, Rotation to, float t);
Rotation Slerp(Rotation from, Rotation to, float t);
Rotation RotateTowards(Rotation from, Rotation to, float maxDegrees);

}  // namespace engine
