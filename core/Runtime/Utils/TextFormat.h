#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/Runtime/Utils/TextArgument.h"

namespace ZorvGame::Core::Runtime::Utils {

// Fills the placeholders of authored texts (content rows, screen labels) at run
// time: "{0}" is the first value, "{1:F0}" the second with no decimals, halves
// rounded away from zero, and "{{" / "}}" stand for a brace. A text it cannot
// fill (an unclosed or lone brace, a number past the values, a format the value
// cannot take) is warned about and shown as written; it never throws.
class TextFormat {
 public:
  template <typename... Args>
  static std::string Format(std::string_view text, const Args&... args) {
    const std::array<TextArgument, sizeof...(Args)> values{TextArgument(args)...};
    return Fill(text, values);
  }

  static std::string Fill(std::string_view text, std::span<const TextArgument> values);

 private:
  static std::string Refuse(std::string_view text, std::string_view problem);
};

}  // namespace ZorvGame::Core::Runtime::Utils
