/*
 * Turns stored text into an int in one pass: blanks are cut, the sign is taken off, and the rest
 * is read as an unsigned 64-bit number that must use up the text.
 */
#include "Scripts/Data/IntText.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}
}  // namespace

std::optional<int> IntText::TryParse(std::string_view text) {
  std::string_view rest = TrimBlanks(text);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // A second sign or a blank after the sign stops here, so "--5" and "- 5" give nothing.
  if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  // The negative side reaches one further: 2147483648 passes only with a minus.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<int>::max();
  if (magnitude > limit) return std::nullopt;
  return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}
