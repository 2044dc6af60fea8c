#pragma once

#include <optional>
#include <string_view>

// The one grammar for integers read back from stored text: optional blanks,
// an optional sign, at least one digit, optional blanks, within 32 bits.
class IntText {
 public:
  static std::optional<int> TryParse(std::string_view text);
};
