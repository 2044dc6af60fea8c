/*
 * Expands numbered placeholders in one left-to-right scan, copying plain characters, folding
 * doubled braces and asking the matching TextArgument to write itself. The first problem ends the
 * scan through Refuse, which logs it and hands back the whole original text, so a half-filled
 * result never reaches the caller.
 */
#include "core/Runtime/Utils/TextFormat.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::Utils {

namespace {

// The value number of a placeholder: digits only, nothing else.
std::optional<std::size_t> IndexOf(std::string_view digits) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The end check refuses "1x", where from_chars would stop after the 1; a number too large for
  // size_t sets the error instead.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return index;
}

bool IsDoubled(std::string_view text, std::size_t at) { return at + 1 < text.size() && text[at + 1] == text[at]; }

}  // namespace

std::string TextFormat::Fill(std::string_view text, std::span<const TextArgument> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '{' && c != '}') {
      filled += c;
      continue;
    }
    // Tested before a placeholder is opened, so "{{0}}" comes out as "{0}" and no value is looked
    // up.
    if (IsDoubled(text, at)) {
      filled += c;
      ++at;
      continue;
    }
    if (c == '}') return Refuse(text, fmt::format("a lone '}}' at {0}", at));
    const std::size_t close = text.find('}', at);
    if (close == std::string_view::npos) return Refuse(text, fmt::format("an unclosed '{{' at {0}", at));
    const std::string_view placeholder = text.substr(at, close - at + 1);
    const std::string_view field = placeholder.substr(1, placeholder.size() - 2);
    const std::size_t colon = field.find(':');
    // Without a colon, npos as the length takes the whole field.
    const std::optional<std::size_t> index = IndexOf(field.substr(0, colon));
    if (!index) return Refuse(text, fmt::format("{0} names no value", placeholder));
    if (*index >= values.size())
      return Refuse(text, fmt::format("{0} asks for value {1} of {2}", placeholder, *index, values.size()));
    // For "{1:F0}" the field is "1:F0", which gives index 1 and format "F0".
    const std::string_view format = colon == std::string_view::npos ? std::string_view() : field.substr(colon + 1);
    const std::optional<std::string> written = values[*index].Write(format);
    if (!written) return Refuse(text, fmt::format("{0} has a format its value cannot take", placeholder));
    filled += *written;
    // The loop's own increment then steps past the closing brace.
    at = close;
  }
  return filled;
}

std::string TextFormat::Refuse(std::string_view text, std::string_view problem) {
  engine::Log::WarningF("TextFormat: {0} in \"{1}\"; shown as written", problem, text);
  return std::string(text);
}

}  // namespace ZorvGame::Core::Runtime::Utils
