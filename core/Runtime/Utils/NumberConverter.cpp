/*
 * Turns big integers into short display texts. ToStringN0 is the entry point: it takes off the
 * sign, counts the digits and picks either comma grouping or a scaled value with a unit. The
 * scaled path cuts the number down with integer division before it uses floating point, so size
 * does not cost precision.
 */
#include "core/Runtime/Utils/NumberConverter.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Runtime/Utils/MathUtils.h"

namespace ZorvGame::Core::Runtime::Utils {

// Short takes the default of 3. With Medium, 1234567 has 7 digits, over 6, and shows as "1.23 M";
// with Long it shows as "1,234,567".
int NumberConverter::GetMaxLength(NumberLengthType lengthType) {
  switch (lengthType) {
    case NumberLengthType::Medium: return 6;
    case NumberLengthType::Long: return 9;
    case NumberLengthType::VeryLong: return 12;
    default: return 3;
  }
}

std::string NumberConverter::ToStringN0(const mpz_class& number, NumberLengthType lengthType) {
  // The sign comes off first so that it is not counted as a digit.
  if (number < 0) return "-" + ToStringN0(-number, lengthType);
  const std::string digits = number.get_str();
  const int length = static_cast<int>(digits.size());
  const int maxLength = GetMaxLength(lengthType);
  if (length <= maxLength) return FormatBigNumberWithComma(digits);
  return FormatBigNumberToWord(length, maxLength, number);
}

std::string NumberConverter::FormatBigNumberWithComma(const std::string& digits) {
  if (!digits.empty() && digits.front() == '-') return "-" + FormatBigNumberWithComma(digits.substr(1));
  const std::size_t length = digits.size();
  if (length <= 3) return digits;
  // The leading group has one to three digits: "12345" starts with "12", while "123456" needs the
  // special case, or the text would start with a comma.
  const std::size_t head = length % 3 == 0 ? 3 : length % 3;
  std::string text = digits.substr(0, head);
  for (std::size_t i = head; i < length; i += 3) text += "," + digits.substr(i, 3);
  return text;
}

std::string NumberConverter::FormatBigNumberToWord(int length, int /*maxLength*/, const mpz_class& n) {
  int group = length / 3;
  // A full leading group belongs to the unit below: 123456 has 6 digits, so 6 / 3 = 2 drops to 1,
  // giving "123.45 K".
  if (length % 3 == 0 && length > 5) group -= 1;
  // Counts hundredths of the unit and truncates, so 1999 / 10 = 199 becomes "1.99 K" and is never
  // rounded up to 2.
  const mpz_class hundredths = n / MathUtils::PowBigInt(10, 3 * group - 2);
  const float value = static_cast<float>(hundredths.get_d()) / 100.0f;
  return TwoDecimals(value) + " " + GetUnit(group);
}

// The pattern "#,###,##0.##": grouped whole part, at most two decimals,
// no trailing zeros.
std::string NumberConverter::TwoDecimals(float value) {
  std::string text = fmt::format("{:.2f}", static_cast<double>(value));
  // The decimal point stops the erasing, so "100.00" becomes "100." and keeps its own zeros; the
  // bare point goes next.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point);
  return FormatBigNumberWithComma(whole) + fraction;
}

std::string NumberConverter::GetUnit(int group) {
  switch (group) {
    case 1: return "K";
    case 2: return "M";
    case 3: return "B";
    case 4: return "T";
    default: return ConvertToString(group - 5);
  }
}

std::string NumberConverter::ConvertToString(int number) {
  const char letter = static_cast<char>(offset + number % baseCount);
  // The letter repeats once more after each 26 units: 0 gives "AA", 25 gives "ZZ" and 26 gives
  // "AAA".
  const int count = std::max(0, number / baseCount + 2);
  return std::string(static_cast<std::size_t>(count), letter);
}

}  // namespace ZorvGame::Core::Runtime::Utils
