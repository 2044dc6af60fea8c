/*
 * Reads numbers through one template over std::from_chars, with range checks added on top.
 */
#include "app/town/ScriptNumbers.h"

#include <charconv>
#include <cmath>

namespace {
template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Reading stops at the first character that does not fit, so "12px" leaves ptr short of the end
  // and is refused, as is a value too large for the type.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<double> ScriptNumbers::ParseFloat(const std::string& text) {
  const std::optional<double> value = ParseWhole<double>(text);
  // from_chars also accepts "inf" and "nan".
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> ScriptNumbers::ParseSeconds(const std::string& text) {
  const std::optional<double> value = ParseFloat(text);
  if (!value || *value < 0.0) return std::nullopt;
  return value;
}

std::optional<int> ScriptNumbers::ParseInt(const std::string& text) { return ParseWhole<int>(text); }

std::optional<std::uint64_t> ScriptNumbers::ParseUnsigned(const std::string& text) {
  return ParseWhole<std::uint64_t>(text);
}
