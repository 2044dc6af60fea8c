#pragma once

#include <cstdint>
#include <utility>

namespace ZorvGame::Core::Runtime::WeightedRandomization {

// One value of a weighted draw. AdjustedWeight is the running total of the
// weights up to and including this entry, kept by the randomizer.
template <typename T>
class WeightedChance {
 public:
  WeightedChance(T value, int weight) : Value(std::move(value)), Weight(weight) {}

  T Value;
  int Weight;
  std::int64_t AdjustedWeight = 0;
};

}  // namespace ZorvGame::Core::Runtime::WeightedRandomization
