/*
 * Turns one stored value into text: a stored text is returned at once, an empty format takes fmt's
 * default form, and any other format is parsed into a count of decimals before the value is
 * written. A null result tells the caller that the format was refused.
 */
#include "core/Runtime/Utils/TextArgument.h"

#include <charconv>
#include <type_traits>

#include "engine/log/FixedDecimals.h"

namespace ZorvGame::Core::Runtime::Utils {

namespace {

constexpr int kDefaultDecimals = 2;

// The decimals a fixed format asks for ("F", "F0" to "F99"), or null for any other format.
std::optional<int> FixedDecimalsOf(std::string_view format) {
  if (format.empty() || (format.front() != 'F' && format.front() != 'f')) return std::nullopt;
  const std::string_view digits = format.substr(1);
  if (digits.empty()) return kDefaultDecimals;
  if (digits.size() > 2) return std::nullopt;
  unsigned decimals = 0;  // unsigned, so a sign is refused
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
  // from_chars stops at the first character that is not a digit, so the end check refuses "F2x",
  // which would otherwise pass as 2.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<int>(decimals);
}

}  // namespace

std::optional<std::string> TextArgument::Write(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (format.empty()) return std::visit([](const auto& value) { return fmt::format("{}", value); }, value_);
  const std::optional<int> decimals = FixedDecimalsOf(format);
  if (!decimals) return std::nullopt;
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // Only floating values go through FixedDecimals; a whole number such as 5 with "F2" gets
        // ".00" appended, so large 64-bit values keep all their digits.
        if constexpr (std::is_floating_point_v<T>) return engine::FixedDecimals::Format(value, *decimals);
        else if constexpr (std::is_integral_v<T>)
          return fmt::format("{}", value) + (*decimals > 0 ? "." + std::string(*decimals, '0') : "");
        else return value;
      },
      value_);
}

}  // namespace ZorvGame::Core::Runtime::Utils
