#pragma once

#include <string>

namespace engine {

// A number written with a fixed count of decimals, rounded as it reads: the
// shortest decimal that gives the number back is rounded half away from zero,
// so 2.5 shows "3" and 2.675f with two decimals "2.68" (printf rounds the
// binary value, ties to even: "2" and "2.67"). A value that rounds to zero
// shows no sign; NaN and the infinities show as "NaN", "Infinity", "-Infinity".
class FixedDecimals {
 public:
  // A negative count of decimals counts as none.
  static std::string Format(double value, int decimals);
  static std::string Format(float value, int decimals);
};

}  // namespace engine
