/*
 * Raises an int to an int power in GMP integers, so large results do not overflow.
 */
#include "core/Runtime/Utils/MathUtils.h"

namespace ZorvGame::Core::Runtime::Utils {

mpz_class MathUtils::PowBigInt(int f, int p) {
  mpz_class result = 1;
  // Handled before the cast below, which would turn a negative p into a huge exponent.
  if (p <= 0) return result;
  const mpz_class base = f;
  mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(p));
  return result;
}

}  // namespace ZorvGame::Core::Runtime::Utils
