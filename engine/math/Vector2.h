/*
 * Provides a 2D vector as a plain value of two floats, with componentwise arithmetic and the usual
 * length, blend and clamp helpers. The compound operators reuse the plain ones, so each formula is
 * written once, and the distance helpers all rest on Magnitude().
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector2&) const = default;

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const {
    const float m = Magnitude();
    // Dividing by a tiny length would magnify rounding noise, so a length of 1e-5 or less yields
    // zero. Callers can therefore get a result that is not of unit length.
    return m > 1e-5f ? *this / m : Zero();
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector2 ClampMagnitude(Vector2 v, float max) {
    const float m = v.Magnitude();
    // (6, 8) with max 5 has length 10, so it is scaled by 0.5 to (3, 4).
    return m > max && m > 0.0f ? v * (max / m) : v;
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 d = target - current;
    const float m = d.Magnitude();
    // Returning target itself prevents overshoot and makes arrival exact, so callers can compare
    // with ==.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
