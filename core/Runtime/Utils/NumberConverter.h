#pragma once

#include <string>

#include <gmpxx.h>

#include "core/Runtime/Utils/NumberLengthType.h"

namespace ZorvGame::Core::Runtime::Utils {

// Display texts of arbitrarily large integers: the full number with thousands
// commas while it fits the allowed length, otherwise a scaled value with a
// unit (K, M, B, T, then AA, BB, ... ZZ, AAA, ...). A negative number is shown
// as its magnitude with the sign in front.
class NumberConverter {
 public:
  static constexpr int baseCount = 26;
  static constexpr int offset = 65;

  static int GetMaxLength(NumberLengthType lengthType);
  static std::string ToStringN0(const mpz_class& number, NumberLengthType lengthType);
  static std::string FormatBigNumberWithComma(const std::string& digits);
  // length is the count of n's digits; maxLength plays no part.
  static std::string FormatBigNumberToWord(int length, int maxLength, const mpz_class& n);
  static std::string GetUnit(int group);
  static std::string ConvertToString(int number);

 private:
  static std::string TwoDecimals(float value);
};

}  // namespace ZorvGame::Core::Runtime::Utils
