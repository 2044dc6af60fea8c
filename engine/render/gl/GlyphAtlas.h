#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Font;

// One single-channel texture holding the coverage of every glyph drawn so
// far, each rendered and uploaded on first use, and a solid block that plain
// rectangles sample, so that a whole canvas draws from one texture.
class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;

  struct Entry {
    Rect texels;  // where the coverage lies, its first row the glyph's top
    int left = 0;
    int top = 0;
  };

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // None for a glyph with no pixels or too big for the atlas. A full atlas
  // starts afresh (said once): glyphs already placed are made again as used.
  const Entry* Find(const Font& font, std::uint32_t glyph, int pixelSize);
  // A texture coordinate of full coverage.
  Vector2 SolidPoint() const;
  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

 private:
  static constexpr int kSolidSide = 4;
  static constexpr int kGap = 1;  // between glyphs, so none samples its neighbour

  // Where a glyph of width x height goes on the shelves, if it still fits.
  std::optional<Vector2> Place(int width, int height);
  void Empty();

  // None for a glyph that is not drawn, so it is not rendered again.
  std::map<std::pair<std::uint32_t, int>, std::optional<Entry>> entries_;
  GLuint texture_ = 0;
  int shelfX_ = kSolidSide + kGap;
  int shelfY_ = 0;
  int shelfHeight_ = kSolidSide;
  bool saidFull_ = false;
};

}  // namespace engine
