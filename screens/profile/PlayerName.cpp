#include "screens/profile/PlayerName.h"

#include <cstddef>
#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t SequenceAt(const std::string& text, std::size_t at, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// C0, DEL and C1 controls, and the line and paragraph separators.
bool IsControl(char32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

bool IsBlank(char32_t point) {
  return point == ' ' || point == 0xA0 || point == 0x3000 || (point >= 0x2000 && point <= 0x200B) || point == 0xFEFF;
}

}  // namespace

std::optional<std::string> PlayerName::Clean(const std::string& typed) {
  std::string kept;
  std::size_t keptEnd = 0;  // past the last character that is not a blank
  for (std::size_t at = 0, characters = 0;
       at < typed.size() && characters < static_cast<std::size_t>(kMaxCharacters);) {
    char32_t point = 0;
    const std::size_t length = SequenceAt(typed, at, point);
    if (length == 0) {
      ++at;
      continue;
    }
    if (!IsControl(point) && !(kept.empty() && IsBlank(point))) {
      kept.append(typed, at, length);
      ++characters;
      if (!IsBlank(point)) keptEnd = kept.size();
    }
    at += length;
  }
  kept.resize(keptEnd);
  if (kept.empty()) return std::nullopt;
  return kept;
}
