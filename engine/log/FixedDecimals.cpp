#include "engine/log/FixedDecimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// Adds one to a string of decimal digits, growing it on a carry out of the top.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

template <typename T>
std::string Write(T value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  decimals = std::max(decimals, 0);
  // The shortest digits that read back as the value, as "d.ddde+XX".
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  std::string digits(1, text[0]);
  if (e > 1) digits.append(text.substr(2, e - 2));
  int exponent = 0;
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);

  // The digits of value * 10^decimals, rounded half away from zero.
  const int kept = exponent + 1 + decimals;
  std::string rounded;
  if (kept >= 0) {
    const auto keep = static_cast<std::size_t>(kept);
    rounded = digits.substr(0, std::min(keep, digits.size()));
    rounded.resize(keep, '0');
    if (keep < digits.size() && digits[keep] >= '5') Increment(rounded);
  }
  const auto fraction = static_cast<std::size_t>(decimals);
  if (rounded.size() <= fraction) rounded.insert(0, fraction + 1 - rounded.size(), '0');
  const bool zero = rounded.find_first_not_of('0') == std::string::npos;
  if (fraction > 0) rounded.insert(rounded.size() - fraction, 1, '.');
  return (value < 0 && !zero) ? "-" + rounded : rounded;
}

}  // namespace

std::string FixedDecimals::Format(double value, int decimals) { return Write(value, decimals); }

std::string FixedDecimals::Format(float value, int decimals) { return Write(value, decimals); }

}  // namespace engine
