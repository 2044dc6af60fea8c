/*
 * Renders glyphs on demand and packs them into one texture in rows called shelves, filled left to
 * right and stacked from row 0. Find looks a glyph up, or else renders it, asks Place for a spot
 * and uploads it there; when no spot is left, Empty resets the shelves and the glyph is placed
 * again. An entry's pointer holds only until a later Find empties the atlas.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/text/Font.h"

namespace engine {

GlyphAtlas::GlyphAtlas() {
  glGenTextures(1, &texture_);
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize) * kSize, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  const std::vector<std::uint8_t> solid(kSolidSide * kSolidSide, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSolidSide, kSolidSide, GL_RED, GL_UNSIGNED_BYTE, solid.data());
  // Glyphs are drawn pixel for pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

Vector2 GlyphAtlas::SolidPoint() const {
  // The middle of the solid block, 2 / 1024, lies two texels from its edges, so sampling there
  // meets nothing but full coverage.
  const float centre = static_cast<float>(kSolidSide) * 0.5f / static_cast<float>(kSize);
  return {centre, centre};
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int pixelSize) {
  // The font is not part of the key, so one atlas is to be used with one font.
  const auto key = std::make_pair(glyph, pixelSize);
  if (const auto it = entries_.find(key); it != entries_.end()) return it->second ? &*it->second : nullptr;
  const Font::Bitmap bitmap = font.Render(glyph, pixelSize);
  // The width limit, 1024 - 4 - 1 = 1019, is what remains beside the solid block on the first
  // shelf. A glyph within it is sure to find room once the atlas is emptied.
  const bool fits =
      bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= kSize - kSolidSide - kGap && bitmap.height <= kSize;
  std::optional<Vector2> at = fits ? Place(bitmap.width, bitmap.height) : std::nullopt;
  if (fits && !at) {
    if (!saidFull_) Log::Warning("GlyphAtlas: full; its glyphs are made again");
    saidFull_ = true;
    Empty();
    at = Place(bitmap.width, bitmap.height);
  }
  if (!at) {
    // Remembered as empty, so that a space, for one, is not rendered at each use.
    entries_.emplace(key, std::nullopt);
    return nullptr;
  }
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(at->x), static_cast<GLint>(at->y), bitmap.width, bitmap.height,
                  GL_RED, GL_UNSIGNED_BYTE, bitmap.coverage.data());
  const Entry entry{
      {at->x, at->y, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, bitmap.left, bitmap.top};
  return &*entries_.emplace(key, entry).first->second;
}

std::optional<Vector2> GlyphAtlas::Place(int width, int height) {
  // With shelfX_ at 1000, a glyph 30 wide would end at 1030, so it opens a new shelf. If the old
  // shelf began at 0 and its tallest glyph was 20, the new one begins at 21.
  if (shelfX_ + width > kSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kGap;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > kSize) return std::nullopt;
  const Vector2 at{static_cast<float>(shelfX_), static_cast<float>(shelfY_)};
  shelfX_ += width + kGap;
  // The tallest glyph so far sets where the next shelf may begin.
  shelfHeight_ = std::max(shelfHeight_, height);
  return at;
}

// The solid block stays where it is.
void GlyphAtlas::Empty() {
  entries_.clear();
  shelfX_ = kSolidSide + kGap;
  shelfY_ = 0;
  shelfHeight_ = kSolidSide;
}

}  // namespace engine
