#pragma once

#include <string>
#include <string_view>

namespace ZorvGame::Core::Runtime::Extensions {

class StringExtension {
 public:
  // True for no text, an empty text or one made only of Unicode whitespace
  // (UTF-8); a text that is not valid UTF-8 is not blank.
  static bool IsNullOrWhitespace(const char* text);
  static bool IsNullOrWhitespace(std::string_view text);
  // The text as one component of a web address: every byte but the unreserved
  // letters, digits and "-._~" written as %XX (upper-case hex).
  static std::string PercentEncode(std::string_view text);
};

}  // namespace ZorvGame::Core::Runtime::Extensions
