#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks). Decoding
// is strict: any other character, a wrong length, misplaced padding or stray
// bits in the last group refuse the whole text.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
