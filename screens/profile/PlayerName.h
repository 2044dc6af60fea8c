#pragma once

#include <optional>
#include <string>

// The rules a typed name must pass before it is stored and shown: plain
// characters only, no blanks at either end, at most kMaxCharacters.
class PlayerName {
 public:
  // Whole UTF-8 characters, never a sequence cut in two.
  static constexpr int kMaxCharacters = 20;

  // The name as kept: invalid UTF-8 and control characters dropped, blanks at
  // either end trimmed, capped. None when nothing is left to keep.
  static std::optional<std::string> Clean(const std::string& typed);
};
