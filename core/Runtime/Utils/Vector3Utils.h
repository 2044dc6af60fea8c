/*
 * Gathers compile-time 3D vectors for reuse as shared constants, beside stateless distance and
 * interpolation helpers. Similar names fill the axes differently, so the initialiser, not the
 * name, tells which components a constant changes. FastLerp writes into a vector the caller
 * supplies instead of returning one.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace ZorvGame::Core::Runtime::Utils {

class Vector3Utils {
 public:
  static constexpr engine::Vector3 Zero{0.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 One{1.0f, 1.0f, 1.0f};
  // One1, One2 and One3 negate x, y, and both x and y; used as a scale they mirror those axes and
  // leave z alone.
  static constexpr engine::Vector3 One1{-1.0f, 1.0f, 1.0f};
  // The 1.1 is in x and y only, so as a scale it leaves depth unchanged.
  static constexpr engine::Vector3 OneP1{1.1f, 1.1f, 1.0f};
  static constexpr engine::Vector3 One2{1.0f, -1.0f, 1.0f};
  static constexpr engine::Vector3 One3{-1.0f, -1.0f, 1.0f};
  static constexpr engine::Vector3 OneX{1.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 OneY{0.0f, 1.0f, 0.0f};
  static constexpr engine::Vector3 OneP5Y{0.0f, 1.5f, 0.0f};
  // Only y is set here, unlike ZeroP5, which is 0.5 in x and y with z at 1.
  static constexpr engine::Vector3 ZeroYP5{0.0f, 0.5f, 0.0f};
  // Only y is 1.8, whereas OneP8 has 1.8 in both x and y.
  static constexpr engine::Vector3 OneYP8{1.0f, 1.8f, 1.0f};
  static constexpr engine::Vector3 ZeroYP2{0.0f, 0.2f, 0.0f};
  static constexpr engine::Vector3 ZeroYP3{0.0f, 0.3f, 0.0f};
  static constexpr engine::Vector3 ZeroYP4{0.0f, 0.4f, 0.0f};
  static constexpr engine::Vector3 OneP2{1.2f, 1.2f, 1.0f};
  static constexpr engine::Vector3 OneP25{1.25f, 1.25f, 1.0f};
  static constexpr engine::Vector3 OneP3{1.3f, 1.3f, 1.0f};
  static constexpr engine::Vector3 OneP5{1.5f, 1.5f, 1.0f};
  static constexpr engine::Vector3 OneP6{1.6f, 1.6f, 1.0f};
  static constexpr engine::Vector3 OneP8{1.8f, 1.8f, 1.0f};
  static constexpr engine::Vector3 ZeroP1{0.1f, 0.1f, 1.0f};
  static constexpr engine::Vector3 ZeroP2{0.2f, 0.2f, 1.0f};
  static constexpr engine::Vector3 ZeroP3{0.3f, 0.3f, 1.0f};
  static constexpr engine::Vector3 ZeroP35{0.35f, 0.35f, 1.0f};
  static constexpr engine::Vector3 ZeroP4{0.4f, 0.4f, 1.0f};
  static constexpr engine::Vector3 ZeroP5{0.5f, 0.5f, 1.0f};
  static constexpr engine::Vector3 ZeroP6{0.6f, 0.6f, 1.0f};
  static constexpr engine::Vector3 ZeroP7{0.7f, 0.7f, 1.0f};
  static constexpr engine::Vector3 ZeroP8{0.8f, 0.8f, 1.0f};
  static constexpr engine::Vector3 ZeroP9{0.9f, 0.9f, 1.0f};
  // Breaks the pattern of ZeroP3: x and y are 0 and z is 30.
  static constexpr engine::Vector3 ZeroP30{0.0f, 0.0f, 30.0f};
  static constexpr engine::Vector3 P360{0.0f, 0.0f, 360.0f};
  // Two and Three carry their number in z as well, while TwoP2 and TwoP5 keep z at 1.
  static constexpr engine::Vector3 Two{2.0f, 2.0f, 2.0f};
  static constexpr engine::Vector3 TwoP2{2.2f, 2.2f, 1.0f};
  static constexpr engine::Vector3 TwoP5{2.5f, 2.5f, 1.0f};
  static constexpr engine::Vector3 Three{3.0f, 3.0f, 3.0f};
  // Other and Other2 differ only in x, -0.15 against -0.25.
  static constexpr engine::Vector3 Other{-0.15f, 0.0f, 0.0f};
  static constexpr engine::Vector3 Other2{-0.25f, 0.0f, 0.0f};

  // The straight-line distance from a to b.
  static float FastDistance(const engine::Vector3& a, const engine::Vector3& b);
  // result = a + (b - a) * t per component, t not clamped.
  static void FastLerp(const engine::Vector3& a, const engine::Vector3& b, float t, engine::Vector3& result);
};

}  // namespace ZorvGame::Core::Runtime::Utils
