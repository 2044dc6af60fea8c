#include "engine/random/SeededRandom.h"

namespace engine {

int SeededRandom::NextInt(int lo, int hiExclusive) {
  std::uniform_int_distribution<int> distribution(lo, hiExclusive - 1);
  return distribution(generator_);
}

float SeededRandom::NextValue() {
  // 24 bits give every float step in [0, 1], both ends included.
  constexpr std::uint64_t kSteps = 1u << 24;
  return static_cast<float>(generator_() % (kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace engine
