#pragma once

#include <cstdint>

namespace engine {

// Where random numbers come from: a seeded generator in the game, a script in tests.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [lo, hiExclusive); callers guarantee lo < hiExclusive.
  virtual int NextInt(int lo, int hiExclusive) = 0;
  // A float in [0, 1].
  virtual float NextValue() = 0;
};

}  // namespace engine
