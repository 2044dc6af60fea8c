#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "engine/log/VectorFormat.h"

namespace ZorvGame::Core::Runtime::Utils {

// One value handed to TextFormat: a whole number, a float, a double or a text;
// anything else fmt can write (a vector, say) is kept as fmt writes it.
class TextArgument {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool>) TextArgument(T value)
      : value_(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value)) {}
  TextArgument(float value) : value_(value) {}
  TextArgument(double value) : value_(value) {}
  TextArgument(std::string_view text) : value_(std::string(text)) {}
  TextArgument(const char* text) : value_(std::string(text ? text : "")) {}
  TextArgument(const std::string& text) : value_(text) {}
  template <typename T>
  requires(!std::is_arithmetic_v<T> && !std::convertible_to<T, std::string_view> && fmt::is_formattable<T>::value)
      TextArgument(const T& value)
      : value_(fmt::format("{}", value)) {}

  // The value written with a format: empty for its plain text, "F" or "f" and
  // up to two digits for that many fixed decimals (two without digits). A text
  // ignores the format. Null for a format the value cannot take.
  std::optional<std::string> Write(std::string_view format) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, std::string> value_;
};

}  // namespace ZorvGame::Core::Runtime::Utils
