/*
 * Turns a stored value into an int or a float only when nothing is lost, going through double,
 * which holds every int and float exactly.
 */
#include "engine/store/SettingsValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// The whole text as a finite number, or nothing.
std::optional<double> NumberText(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the x of "12x" and accepts "inf", so both need their own check.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<double> Number(const SettingsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return *f;
  return NumberText(std::get<std::string>(value));
}
}  // namespace

std::optional<int> ExactInt(const SettingsValue& value) {
  const std::optional<double> number = Number(value);
  // Compared as doubles: casting a number outside int range is undefined.
  if (!number || std::trunc(*number) != *number || *number < -2147483648.0 || *number >= 2147483648.0) {
    // 12.5 and 2147483648 end here, and so does NaN, which never equals itself.
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::optional<float> ExactFloat(const SettingsValue& value) {
  const std::optional<double> number = Number(value);
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  const auto single = static_cast<float>(*number);
  // The text "0.1" fails, since its nearest float is a different double; "0.5" passes. The int
  // 16777217 would round to 16777216 and fails.
  if (static_cast<double>(single) != *number) return std::nullopt;
  return single;
}

}  // namespace engine
