#include "core/Runtime/Utils/IPValidator.h"

#include <cctype>
#include <cstddef>

namespace ZorvGame::Core::Runtime::Utils {

// The address pattern, "\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)" four times
// joined by dots and closed by "\b", matched by hand: one or two digits are
// always a number of the pattern, three digits are when they read 255 or less.
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool BoundaryAt(std::string_view text, std::size_t at) {
  const bool before = at > 0 && IsWordChar(text[at - 1]);
  const bool after = at < text.size() && IsWordChar(text[at]);
  return before != after;
}

bool IsNumber(std::string_view text, std::size_t at, std::size_t length) {
  if (at + length > text.size()) return false;
  int value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  return length < 3 || value <= 255;
}

// Numbers left to read from at, each but the last followed by a dot.
bool MatchesFrom(std::string_view text, std::size_t at, int numbersLeft) {
  for (std::size_t length = 3; length >= 1; --length) {
    if (!IsNumber(text, at, length)) continue;
    const std::size_t end = at + length;
    if (numbersLeft == 1) {
      if (BoundaryAt(text, end)) return true;
    } else if (end < text.size() && text[end] == '.' && MatchesFrom(text, end + 1, numbersLeft - 1)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IPValidator::IsValidIPAddress(std::string_view text) {
  for (std::size_t start = 0; start < text.size(); ++start)
    if (IsDigit(text[start]) && BoundaryAt(text, start) && MatchesFrom(text, start, 4)) return true;
  return false;
}

}  // namespace ZorvGame::Core::Runtime::Utils
