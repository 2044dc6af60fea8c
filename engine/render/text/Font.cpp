/*
 * Opens a font face with FreeType and hands the same face to HarfBuzz, so that shaping and
 * rendering agree on glyph numbers and size. Each method that measures, shapes or renders first
 * calls SetSize, because the size is state of the shared face. The const methods therefore still
 * change that face, and one Font must not be used from two threads at once.
 */
#include "engine/render/text/Font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine {

namespace {
constexpr float kFixedPoint = 64.0f;  // FreeType and HarfBuzz positions are in 26.6 fixed point
}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& problem) {
  std::unique_ptr<Font> font(new Font());
  // The handles go straight into the object, so an early return lets the destructor free just what
  // was made.
  if (FT_Init_FreeType(&font->library_) != 0) {
    problem = "FreeType did not start";
    return nullptr;
  }
  if (FT_New_Face(font->library_, path.c_str(), 0, &font->face_) != 0) {
    problem = "cannot read the font " + path;
    return nullptr;
  }
  // The shaper takes a reference of its own to the face, which it gives back when destroyed.
  font->shaper_ = hb_ft_font_create_referenced(font->face_);
  return font;
}

Font::~Font() {
  // Freed in reverse order of making: the shaper uses the face, and the face belongs to the
  // library.
  if (shaper_) hb_font_destroy(shaper_);
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

void Font::SetSize(int pixelSize) const {
  // Zero and negative sizes are taken as 1 pixel.
  const FT_UInt size = static_cast<FT_UInt>(std::max(1, pixelSize));
  if (face_->size && face_->size->metrics.y_ppem == size) return;
  FT_Set_Pixel_Sizes(face_, 0, size);
  // HarfBuzz keeps its own scale taken from the face, and would go on shaping at the old size
  // without this.
  hb_ft_font_changed(shaper_);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text, int pixelSize) const {
  SetSize(pixelSize);
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole text is added from offset 0, so the clusters that come back are byte offsets into
  // it.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  // Direction, script and language are worked out from the text itself; shaping needs them set.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper_, buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  // An advance of 640 units, for example, is 640 / 64 = 10 pixels.
  for (unsigned int i = 0; i < count; ++i)
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance / kFixedPoint,
                      positions[i].x_offset / kFixedPoint, positions[i].y_offset / kFixedPoint});
  hb_buffer_destroy(buffer);
  return glyphs;
}

Font::Bitmap Font::Render(std::uint32_t glyph, int pixelSize) const {
  SetSize(pixelSize);
  Bitmap bitmap;
  // A glyph that cannot be loaded gives a bitmap of no size, which GlyphAtlas records as not
  // drawn.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER) != 0) return bitmap;
  const FT_GlyphSlot slot = face_->glyph;
  bitmap.width = static_cast<int>(slot->bitmap.width);
  bitmap.height = static_cast<int>(slot->bitmap.rows);
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  // The pixels are copied because the face has one glyph slot, which the next load overwrites.
  // FreeType's rows are pitch bytes apart, which can be more than the width; the copy packs them
  // tight.
  for (int row = 0; row < bitmap.height; ++row)
    for (int x = 0; x < bitmap.width; ++x)
      bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + x)] =
          slot->bitmap.buffer[row * slot->bitmap.pitch + x];
  return bitmap;
}

float Font::LineHeight(int pixelSize) const {
  SetSize(pixelSize);
  return static_cast<float>(face_->size->metrics.height) / kFixedPoint;
}

float Font::Ascent(int pixelSize) const {
  SetSize(pixelSize);
  return static_cast<float>(face_->size->metrics.ascender) / kFixedPoint;
}

}  // namespace engine
