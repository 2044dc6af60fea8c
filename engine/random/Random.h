#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/RandomSource.h"

namespace engine {

// The one random generator of the game.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Replaces the source (tests script one); null goes back to a seeded generator.
  static void SetSource(std::shared_ptr<RandomSource> source);
  static RandomSource& Source();

  // [lo, hiExclusive); lo when the range is empty.
  static int Range(int lo, int hiExclusive);
  // [lo, hi].
  static float Range(float lo, float hi);
  static float Value();
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
};

}  // namespace engine
