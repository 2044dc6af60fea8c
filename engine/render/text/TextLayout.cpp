/*
 * Turns text into glyphs with pen positions, line by line. Lay cuts the text at newlines and
 * passes each paragraph to LayParagraph, which shapes it whole, then breaks it by comparing
 * running pen positions with the width. Both append to the same glyph and width lists, so the
 * number of widths so far is also the next line's index.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>

#include "engine/render/text/Font.h"

namespace engine {

TextLayout TextLayout::Lay(const Font& font, std::string_view text, int pixelSize, float maxWidth) {
  TextLayout layout;
  const float ascent = font.Ascent(pixelSize);
  const float lineHeight = font.LineHeight(pixelSize);
  // Empty text, or text after a final newline, still makes one pass and so one line. The list of
  // widths is thus never empty when its maximum is taken.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    layout.LayParagraph(font, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                        start, pixelSize, maxWidth, ascent, lineHeight);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const float widest = *std::max_element(layout.lineWidths_.begin(), layout.lineWidths_.end());
  layout.size_ = {widest, lineHeight * static_cast<float>(layout.lineWidths_.size())};
  return layout;
}

void TextLayout::LayParagraph(const Font& font, std::string_view paragraph, std::size_t offset, int pixelSize,
                              float maxWidth, float ascent, float lineHeight) {
  const std::vector<Font::ShapedGlyph> shaped = font.Shape(paragraph, pixelSize);
  // Clusters count from the paragraph's start, so offset is added only when a glyph is stored.
  const auto isBlank = [&](std::size_t i) { return paragraph[shaped[i].cluster] == ' '; };
  // pens[i] is where glyph i starts when the paragraph is one line.
  std::vector<float> pens(shaped.size() + 1, 0.0f);
  for (std::size_t i = 0; i < shaped.size(); ++i) pens[i + 1] = pens[i] + shaped[i].advance;

  std::size_t lineStart = 0;
  std::size_t wordStart = 0;  // the first glyph after the latest blank of the line
  const auto finishLine = [&](std::size_t end) {
    const int line = static_cast<int>(lineWidths_.size());
    const float baseline = ascent + lineHeight * static_cast<float>(line);
    // Subtracting the line's first pen moves it back to x = 0. The shaper's y offsets point up and
    // the layout's y down, hence the minus on the baseline.
    for (std::size_t i = lineStart; i < end; ++i)
      glyphs_.push_back({shaped[i].glyph, line, pens[i] - pens[lineStart] + shaped[i].offsetX,
                         baseline - shaped[i].offsetY, offset + shaped[i].cluster});
    std::size_t visibleEnd = end;
    while (visibleEnd > lineStart && isBlank(visibleEnd - 1)) --visibleEnd;
    lineWidths_.push_back(pens[visibleEnd] - pens[lineStart]);
    lineStart = end;
  };
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    // Blanks are passed over before the width test, so they may hang past the edge without causing
    // a break.
    if (isBlank(i)) {
      wordStart = i + 1;
      continue;
    }
    const bool passes = maxWidth > 0.0f && pens[i + 1] - pens[lineStart] > maxWidth;
    // Take "ab cd" with letters 10 wide, a blank of 5 and a width of 40. The d ends at 45, so the
    // line is cut before c: the first line is 20 wide without its blank, and the d now ends at 45
    // - 25 = 20. A word that already begins its line is not cut.
    if (passes && wordStart > lineStart) finishLine(wordStart);
  }
  finishLine(shaped.size());
}

}  // namespace engine
