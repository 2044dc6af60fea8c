/*
 * Formats numbers with a fixed count of decimals and compares the exact text. Rounding works on
 * the shortest decimal digits that identify the value, not on its stored binary value, and halves
 * go away from zero. Doubles run through a table; floats have their own test because their
 * shortest digits differ once widened.
 */
#include "engine/log/FixedDecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using engine::FixedDecimals;

struct DecimalsCase {
  const char* name;
  double value;
  int decimals;
  const char* expected;
};

TEST(FixedDecimalsTest, RoundsTheValueAsItReadsHalvesAwayFromZero) {
  // The double nearest 1.005 lies slightly below it, yet it reads as 1.005 and so gives 1.01,
  // while 1.0049 stays at 1.00. A result of zero loses its minus sign, but -0.005 rounds to -0.01
  // and keeps it.
  const DecimalsCase cases[] = {
      {"a half up", 0.5, 0, "1"},
      {"an even half up", 2.5, 0, "3"},
      {"a negative half down", -2.5, 0, "-3"},
      {"under a half", 0.49, 0, "0"},
      {"a half in the second decimal", 0.125, 2, "0.13"},
      {"a decimal half stored just under it", 1.005, 2, "1.01"},
      {"just under a decimal half", 1.0049, 2, "1.00"},
      {"a carry through every digit", 9.995, 2, "10.00"},
      {"a carry into a new digit", 999.5, 0, "1000"},
      {"padded with zeros", 3, 2, "3.00"},
      {"more decimals than digits", 0.1, 9, "0.100000000"},
      {"far below the last decimal", 1e-7, 2, "0.00"},
      {"a small half", 0.005, 2, "0.01"},
      {"negative zero", -0.0, 2, "0.00"},
      {"a negative value that rounds to zero", -0.001, 2, "0.00"},
      {"a negative value that rounds away", -0.005, 2, "-0.01"},
      {"large", 1e20, 1, "100000000000000000000.0"},
      {"past a float's digits", 16777217.0, 0, "16777217"},
      {"a negative count as none", 2.5, -1, "3"},
      {"not a number", std::nan(""), 2, "NaN"},
      {"infinity", std::numeric_limits<double>::infinity(), 2, "Infinity"},
      {"minus infinity", -std::numeric_limits<double>::infinity(), 0, "-Infinity"},
  };
  for (const DecimalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FixedDecimals::Format(c.value, c.decimals), c.expected);
  }
}

TEST(FixedDecimalsTest, AFloatReadsAsItsOwnShortestDigits) {
  EXPECT_EQ(FixedDecimals::Format(2.675f, 2), "2.68");  // as a double, 2.67499995...
  EXPECT_EQ(FixedDecimals::Format(0.1f, 9), "0.100000000");
  EXPECT_EQ(FixedDecimals::Format(-1.25f, 1), "-1.3");
  // The shortest digits are 34028235; zeros fill the remaining places instead of the exact binary
  // value.
  EXPECT_EQ(FixedDecimals::Format(std::numeric_limits<float>::max(), 0), "340282350000000000000000000000000000000");
}

}  // namespace
