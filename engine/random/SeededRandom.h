/*
 * Draws numbers from one 64-bit Mersenne Twister, so the same seed and the same order of calls
 * give the same results.
 */
#pragma once

#include <cstdint>
#include <random>

#include "engine/random/RandomSource.h"

namespace engine {

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

  int NextInt(int lo, int hiExclusive) override;
  float NextValue() override;
  void Reseed(std::uint64_t seed) { generator_.seed(seed); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
