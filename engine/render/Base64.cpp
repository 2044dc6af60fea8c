/*
 * Turns bytes into Base64 text and back, packing three bytes or four symbols into one 24-bit
 * number at a time. The reverse table is built at compile time from the alphabet the encoder
 * indexes, so the two directions agree. A fault found in any group discards the bytes decoded
 * before it.
 */
#include "engine/render/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  // Minus one marks a character outside the alphabet. '=' is one of them, so padding anywhere but
  // at the end fails the lookup.
  for (int& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<int, 256> kDecode = DecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 63];
  }
  // One or two bytes may be left over. The single byte 0x4D gives "TQ==": its six high bits, then
  // its two low bits followed by four zeros.
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
  text += kAlphabet[(group >> 18) & 63];
  text += kAlphabet[(group >> 12) & 63];
  text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
  text += '=';
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of four here, so a text that is not empty has a second to last
  // character.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t symbols = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      // A padding place adds six zero bits, which keeps the real symbols at the same shifts as in
      // a full group.
      int value = 0;
      if (j < symbols) {
        value = kDecode[static_cast<unsigned char>(text[i + j])];
        if (value < 0) return std::nullopt;
      }
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    // Bits that no byte uses must be zero, so every byte string has one text.
    if ((padding == 1 && last && (group & 0xFF)) || (padding == 2 && last && (group & 0xFFFF))) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (symbols > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (symbols > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace engine
