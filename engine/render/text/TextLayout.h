#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Font;

// A label's glyphs placed in lines: a new line at each '\n' and, with a width
// to fit, before the word that would pass it (a word longer than the width
// stays whole). Positions are pixels from the text's top left, y down.
class TextLayout {
 public:
  struct PlacedGlyph {
    std::uint32_t glyph = 0;
    int line = 0;
    float x = 0.0f;           // the pen, from the start of its line
    float baseline = 0.0f;    // below the top of the text
    std::size_t cluster = 0;  // byte offset of the text it shows
  };

  // maxWidth 0 or less: lines are never wrapped.
  static TextLayout Lay(const Font& font, std::string_view text, int pixelSize, float maxWidth);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  // Each line's width without its trailing blanks.
  const std::vector<float>& lineWidths() const { return lineWidths_; }
  // The widest line by the height of all lines.
  Vector2 size() const { return size_; }

 private:
  void LayParagraph(const Font& font, std::string_view paragraph, std::size_t offset, int pixelSize, float maxWidth,
                    float ascent, float lineHeight);

  std::vector<PlacedGlyph> glyphs_;
  std::vector<float> lineWidths_;
  Vector2 size_;
};

}  // namespace engine
