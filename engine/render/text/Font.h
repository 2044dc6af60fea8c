#pragma once

// engine/render/text: fonts and the layout of labels, on FreeType and HarfBuzz.
// The GL renderer draws what TextLayout places; nothing here touches GL, so the
// layout is tested headless.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One font file: shapes text into glyphs and renders a glyph's coverage, at a
// size in pixels.
class Font {
 public:
  // The font every label uses.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // byte offset of its text
    float advance = 0.0f;       // pixels
    float offsetX = 0.0f;
    float offsetY = 0.0f;
  };
  // A glyph's coverage, rows top-down, placed from the pen on the baseline.
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels right of the pen
    int top = 0;   // pixels above the baseline
    std::vector<std::uint8_t> coverage;
  };

  // None, with the reason, for a file that is missing or not a font.
  static std::unique_ptr<Font> Load(const std::string& path, std::string& problem);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  std::vector<ShapedGlyph> Shape(std::string_view text, int pixelSize) const;
  Bitmap Render(std::uint32_t glyph, int pixelSize) const;
  // Distance from one baseline to the next, and from the top of a line to its
  // baseline.
  float LineHeight(int pixelSize) const;
  float Ascent(int pixelSize) const;

 private:
  Font() = default;
  void SetSize(int pixelSize) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace engine
