/*
 * Provides the 3D vector used for positions, directions and extents, as a plain value of three
 * floats. Alongside componentwise arithmetic it has products, projections and angles, where the
 * longer helpers build on Dot, Cross and SqrMagnitude. Degenerate input such as a zero-length
 * direction gives a fixed result rather than a division by zero.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Y is up, Z is forward, X is right (a left-handed frame).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vector2 converts silently wherever a Vector3 is expected and lands in the z
  // = 0 plane.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 XY() const { return {x, y}; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // The order of operands sets the sign: Right cross Up is Forward, while Up cross Right is
    // Back.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float m = d.Magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float max) {
    const float m = v.Magnitude();
    return m > max && m > 0.0f ? v * (max / m) : v;
  }
  static Vector3 Project(Vector3 v, Vector3 normal) {
    const float sqr = normal.SqrMagnitude();
    // Dividing by the squared length means normal need not be unit length: (3, 4, 0) onto (0, 2,
    // 0) gives 8 / 4 = 2, hence (0, 4, 0). A near-zero normal has no direction, so the projection
    // is zero and ProjectOnPlane returns v unchanged.
    return sqr < 1e-12f ? Zero() : normal * (Dot(v, normal) / sqr);
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
  // Unsigned angle in degrees.
  static float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors slightly past 1, where acos would
    // return NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // The sign says on which side of axis the turn lies: Forward to Right about Up is +90, the
    // reverse -90. A cross product at right angles to axis counts as positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
  }
  // fmin and fmax return the other operand when one is NaN, so a NaN component does not spread if
  // its partner is a number.
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
