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
  const float centre = static_cast<float>(kSolidSide) * 0.5f / static_cast<float>(kSize);
  return {centre, centre};
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int pixelSize) {
  const auto key = std::make_pair(glyph, pixelSize);
  if (const auto it = entries_.find(key); it != entries_.end()) return &it->second;
  if (full_) return nullptr;
  const Font::Bitmap bitmap = font.Render(glyph, pixelSize);
  if (bitmap.width == 0 || bitmap.height == 0) return nullptr;
  if (shelfX_ + bitmap.width > kSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kGap;
    shelfHeight_ = 0;
  }
  if (bitmap.width > kSize || shelfY_ + bitmap.height > kSize) {
    full_ = true;
    Log::Warning("GlyphAtlas: no room for more glyphs; new ones are not drawn");
    return nullptr;
  }
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                  bitmap.coverage.data());
  const Entry entry{{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(bitmap.width),
                     static_cast<float>(bitmap.height)},
                    bitmap.left,
                    bitmap.top};
  shelfX_ += bitmap.width + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);
  return &entries_.emplace(key, entry).first->second;
}

}  // namespace engine
