#pragma once

#include <cstdint>
#include <limits>

// Progress counters stop at the 32-bit limits instead of wrapping round.
class SaturatingMath {
 public:
  static constexpr int Add(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
  }
};
