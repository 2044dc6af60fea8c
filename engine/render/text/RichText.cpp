/*
 * Splits markup into plain text and a list of colour runs over its bytes. Parse walks the markup,
 * letting ReadTag consume a tag at each '<' and copying other bytes to the text; open_ is the
 * stack of colours still in force, and StartRun records each change. ColorAt then searches the
 * runs, which relies on their starts rising and on the first being 0.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<std::string_view, Color>, 12> kNamedColors{{
    {"black", {0, 0, 0}},
    {"blue", {0, 0, 1}},
    {"cyan", {0, 1, 1}},
    {"green", {0, 0.5f, 0}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"lime", {0, 1, 0}},
    {"magenta", {1, 0, 1}},
    {"orange", {1, 0.65f, 0}},
    {"purple", {0.5f, 0, 0.5f}},
    {"red", {1, 0, 0}},
    {"white", {1, 1, 1}},
    {"yellow", {1, 1, 0}},
}};

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits give an opaque colour and eight replace it.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < digits.size() / 2; ++i) {
    std::uint8_t value = 0;
    const char* first = digits.data() + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Both digits must be used up: "1g" parses as 1 but stops after one character, so it is
    // refused. A valid "80" gives 128 / 255, about 0.5.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ParseColor(std::string_view value) {
  // The length test keeps a lone quote, which is both front and back, from being cut as a pair.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.starts_with('#')) return ParseHex(value.substr(1));
  for (const auto& [name, color] : kNamedColors)
    if (name == value) return color;
  return std::nullopt;
}
}  // namespace

RichText RichText::Parse(std::string_view markup, Color base) {
  RichText rich;
  rich.base_ = base;
  // This run at 0 gives text before the first tag its colour, and means StartRun always has a last
  // run to look at.
  rich.runs_.push_back({0, base});
  for (std::size_t at = 0; at < markup.size();) {
    const std::size_t tag = markup[at] == '<' ? rich.ReadTag(markup.substr(at)) : 0;
    if (tag > 0) {
      at += tag;
      continue;
    }
    // A '<' that begins no tag is copied alone and reading goes on right after it, so "<<b>x"
    // gives "<x".
    rich.text_ += markup[at++];
  }
  return rich;
}

RichText RichText::AsWritten(std::string_view text, Color base) {
  RichText plain;
  plain.text_ = text;
  plain.runs_.push_back({0, base});
  return plain;
}

std::size_t RichText::ReadTag(std::string_view rest) {
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view inside = rest.substr(1, close - 1);
  const std::size_t length = close + 1;
  if (inside == "b" || inside == "/b" || inside == "i" || inside == "/i") return length;
  if (inside == "/color") {
    // An end with nothing open is no tag, and so stays in the text.
    if (open_.empty()) return 0;
    open_.pop_back();
    StartRun(open_.empty() ? base_ : open_.back());
    return length;
  }
  constexpr std::string_view kColorTag = "color=";
  if (!inside.starts_with(kColorTag)) return 0;
  const std::optional<Color> color = ParseColor(inside.substr(kColorTag.size()));
  if (!color) return 0;
  // The alpha is multiplied by the base's and not by the enclosing tag's: 0.5 inside a base of 0.5
  // gives 0.25 at any depth of nesting.
  open_.push_back(color->WithAlpha(color->a * base_.a));
  StartRun(open_.back());
  return length;
}

// A run with nothing in it yet gives way to the one that follows.
void RichText::StartRun(Color color) {
  // In "<color=red><color=blue>x" both tags fall at offset 0, so blue overwrites red and no two
  // runs share a start.
  if (runs_.back().start == text_.size()) runs_.back().color = color;
  else runs_.push_back({text_.size(), color});
}

Color RichText::ColorAt(std::size_t offset) const {
  // Finds the first run that starts beyond the offset; the one before it holds the byte. With
  // starts 0, 3 and 5, offset 3 stops at 5 and steps back to 3. Offsets past the end get the last
  // run's colour.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                      [](std::size_t at, const Run& run) { return at < run.start; });
  return std::prev(after)->color;
}

}  // namespace engine
