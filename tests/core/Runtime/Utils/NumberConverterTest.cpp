/*
 * Checks big integer powers and the short display texts built from big integers. A number whose
 * digits fit the chosen length is shown whole with commas; a longer one is cut down to its leading
 * group, up to two decimals and a unit. The unit tests cover the step after T, where names turn
 * into repeated letters.
 */
#include "core/Runtime/Utils/NumberConverter.h"

#include <string>

#include <gtest/gtest.h>

#include "core/Runtime/Utils/MathUtils.h"

namespace {

using ZorvGame::Core::Runtime::Utils::MathUtils;
using ZorvGame::Core::Runtime::Utils::NumberConverter;
using ZorvGame::Core::Runtime::Utils::NumberLengthType;

// Takes text because a number may be too long for an integer literal. mpz_class throws
// std::invalid_argument on text that is not a number.
mpz_class Big(const char* digits) { return mpz_class(digits); }

TEST(MathUtilsTest, PowersOfBigIntegers) {
  EXPECT_EQ(MathUtils::PowBigInt(10, 0), 1);
  // A negative exponent gives 1, the same as exponent zero, since a fraction has no place in an
  // integer.
  EXPECT_EQ(MathUtils::PowBigInt(10, -3), 1);
  EXPECT_EQ(MathUtils::PowBigInt(2, 10), 1024);
  EXPECT_EQ(MathUtils::PowBigInt(-3, 3), -27);
  EXPECT_EQ(MathUtils::PowBigInt(10, 40).get_str(), "1" + std::string(40, '0'));
}

TEST(NumberConverterTest, MaxLengths) {
  EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType::Short), 3);
  EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType::Medium), 6);
  EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType::Long), 9);
  EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType::VeryLong), 12);
  // A value outside the enum falls back to the Short length.
  EXPECT_EQ(NumberConverter::GetMaxLength(static_cast<NumberLengthType>(9)), 3);
}

// Decimals are cut, not rounded: 482137 gives 482.13 K although 482.137 would round to 482.14.
// Trailing zeros go as well, so 1200000000000 reads 1.2 T. The length decides only when a unit is
// used: 482137900 is whole at Long but 482.13 M at Medium.
TEST(NumberConverterTest, DisplayTexts) {
  const struct {
    const char* number;
    NumberLengthType length;
    const char* text;
  } cases[] = {
      {"0", NumberLengthType::Short, "0"},
      {"999", NumberLengthType::Short, "999"},
      {"1000", NumberLengthType::Short, "1 K"},
      {"4821", NumberLengthType::Short, "4.82 K"},
      {"48213", NumberLengthType::Short, "48.21 K"},
      {"482137", NumberLengthType::Short, "482.13 K"},
      {"4821379", NumberLengthType::Short, "4.82 M"},
      {"482137", NumberLengthType::Medium, "482,137"},
      {"999999", NumberLengthType::Medium, "999,999"},
      {"1000000", NumberLengthType::Medium, "1 M"},
      {"4821379", NumberLengthType::Long, "4,821,379"},
      {"482137900", NumberLengthType::Long, "482,137,900"},
      {"482137900", NumberLengthType::Medium, "482.13 M"},
      {"4821379000", NumberLengthType::Long, "4.82 B"},
      {"4821379000", NumberLengthType::VeryLong, "4,821,379,000"},
      {"1200000000000", NumberLengthType::VeryLong, "1.2 T"},
      {"999999999999999", NumberLengthType::VeryLong, "999.99 T"},
      {"1000000000000000", NumberLengthType::VeryLong, "1 AA"},
      {"4821379000000000000", NumberLengthType::VeryLong, "4.82 BB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberConverter::ToStringN0(Big(c.number), c.length), c.text) << c.number;
}

TEST(NumberConverterTest, EveryUnitInTurn) {
  const char* units[] = {"K", "M", "B", "T", "AA", "BB", "CC"};
  for (int group = 1; group <= 7; ++group) {
    // Group 4, for example, gives 3 * 10^12, thirteen digits, which must read "3 T".
    const mpz_class number = MathUtils::PowBigInt(10, 3 * group) * 3;
    EXPECT_EQ(NumberConverter::ToStringN0(number, NumberLengthType::Short), std::string("3 ") + units[group - 1])
        << "group " << group;
  }
  // Letters start at group 5, so group 30 is letter number 25, ZZ. Group 31 starts the alphabet
  // again with one letter more.
  EXPECT_EQ(NumberConverter::GetUnit(30), "ZZ");
  EXPECT_EQ(NumberConverter::GetUnit(31), "AAA");
  EXPECT_EQ(NumberConverter::GetUnit(57), "AAAA");
}

// The letter is the number modulo 26, written number / 26 + 2 times: 27 gives B three times.
TEST(NumberConverterTest, UnitLetters) {
  const struct {
    int number;
    const char* text;
  } cases[] = {{0, "AA"}, {1, "BB"}, {25, "ZZ"}, {26, "AAA"}, {27, "BBB"}, {52, "AAAA"}};
  for (const auto& c : cases) EXPECT_EQ(NumberConverter::ConvertToString(c.number), c.text) << c.number;
}

TEST(NumberConverterTest, SixteenDigitsEndInAA) {
  // Sixteen digits are one leading digit and five groups of three, and group 5 is the first with
  // letters.
  const std::string text = NumberConverter::ToStringN0(Big("4821379123456789"), NumberLengthType::VeryLong);
  EXPECT_EQ(text, "4.82 AA");
}

TEST(NumberConverterTest, CommaGrouping) {
  const struct {
    const char* digits;
    const char* text;
  } cases[] = {{"", ""},           {"7", "7"},           {"482", "482"},
               {"4821", "4,821"}, {"482137", "482,137"}, {"4821379", "4,821,379"}};
  for (const auto& c : cases) EXPECT_EQ(NumberConverter::FormatBigNumberWithComma(c.digits), c.text) << c.digits;
}

// The sign used to be counted as a digit: -999 came out as "-0.99 K" and the
// comma rule put a comma right after the minus.
TEST(NumberConverterTest, NegativeNumbersShowTheirMagnitudeAfterTheSign) {
  EXPECT_EQ(NumberConverter::ToStringN0(Big("-999"), NumberLengthType::Short), "-999");
  EXPECT_EQ(NumberConverter::ToStringN0(Big("-4821"), NumberLengthType::Short), "-4.82 K");
  EXPECT_EQ(NumberConverter::ToStringN0(Big("-482137"), NumberLengthType::Medium), "-482,137");
  EXPECT_EQ(NumberConverter::FormatBigNumberWithComma("-482137"), "-482,137");
}

}  // namespace
