#pragma once

#include <gmpxx.h>

namespace ZorvGame::Core::Runtime::Utils {

class MathUtils {
 public:
  // f to the power p; 1 for p of 0 or less.
  static mpz_class PowBigInt(int f, int p);
};

}  // namespace ZorvGame::Core::Runtime::Utils
