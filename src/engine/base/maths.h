#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>

namespace engine {

/// World space: x right, y up, z away from the viewer. Screen space: pixels from the bottom left corner.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec3 WithZ(Vec2 point, float z) { return {point.x, point.y, z}; }

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color kWhite, kBlack, kClear;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  /// Anticlockwise from the bottom left.
  std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Where a ray's line meets the x-y plane of some local space.
struct PlaneCrossing {
  Vec2 local;
  /// Negative behind the ray's origin.
  float distance;
};

/// None when the plane is seen edge on or is scaled to nothing.
inline std::optional<PlaneCrossing> CrossPlane(const Ray& ray, const Mat4& localToWorld) {
  const Vec3 x = localToWorld[0], y = localToWorld[1], offset = Vec3(localToWorld[3]) - ray.origin;
  const Vec3 normal = glm::cross(x, y), sweep = glm::cross(ray.direction, offset);
  const float facing = glm::dot(normal, ray.direction);
  if (std::abs(facing) <= 1e-6f * glm::length(normal)) return std::nullopt;
  return PlaneCrossing{Vec2(-glm::dot(sweep, y), glm::dot(sweep, x)) / facing, glm::dot(normal, offset) / facing};
}

/// Unlike std::clamp, this is defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : std::min(value, high);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
  return from + (to - from) * t;
}

/// Exactly `to` from t = 1 on, so that a finished blend can be compared with its target.
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
  return t >= 1 ? to : LerpUnclamped(from, to, std::max(t, 0.f));
}

/// How much of `duration` has passed, from 0 to 1. A duration of 0 is over at once.
constexpr float Fraction(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases t in and out.
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

/// Goes at most `step` towards `to`, and arrives exactly.
template <class T>
T MoveTowards(T from, std::type_identity_t<T> to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The direction of `vector`, or zero when it is too short to have one.
template <class V>
V Normalized(V vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}

/// Whether two points are the same but for rounding.
template <class V>
bool Near(V a, std::type_identity_t<V> b, float tolerance = 1e-5f) {
  return glm::distance(a, b) < tolerance;
}

/// Whether the edge from `a` to `b` crosses the level of `point` on its right. Inside a polygon, an odd number do.
inline bool PassesRightOf(Vec2 point, Vec2 a, Vec2 b) {
  return (a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0) == (b.y > a.y);
}

inline Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
  return Lerp(a, b, Fraction(glm::dot(point - a, b - a), glm::dot(b - a, b - a)));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
  const float rest = std::fmod(value, length);
  const float wrapped = rest < 0 ? rest + length : std::abs(rest);
  return wrapped < length ? wrapped : 0;
}

/// `index` wrapped into [0, count).
constexpr int Wrap(int index, int count) { return (index % count + count) % count; }

/// Runs from 0 to `length` and back again as `value` grows.
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shorter turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace engine
