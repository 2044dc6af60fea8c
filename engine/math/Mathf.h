/*
 * Offers stateless scalar functions for clamping, blending, wrapping and rounding. The angle
 * helpers build on Repeat and work in degrees.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers with the usual game-engine meanings.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1e-6f;

  // Min then max, so a backwards range (lo > hi) gives lo; std::clamp leaves that undefined.
  static float Clamp(float v, float lo, float hi) { return std::max(std::min(v, hi), lo); }
  static int Clamp(int v, int lo, int hi) { return std::max(std::min(v, hi), lo); }
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends would divide by zero, so they give 0.
  static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
  // Lands on the target instead of passing it: from 0 to 10 by 3 goes 3, 6, 9, 10. A negative
  // maxDelta moves away from the target.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  // Floor makes negative values wrap upwards: -30 with length 360 gives 330. The clamp catches
  // rounding just outside the range.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Rises to length and falls back over a period of twice that: t = 5 with length 3 gives 3 - |5 -
  // 3| = 1.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  // Difference of two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the raw -340 has wrapped to 20 and stays; from 10 to 350 it is 340 and
    // becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Eases in and out, flat at both ends: 0.25 becomes about 0.156 and 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, but does not fall below 8e-6, so values near zero
    // can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  // Zero counts as positive, so the result is never 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
};

}  // namespace engine
