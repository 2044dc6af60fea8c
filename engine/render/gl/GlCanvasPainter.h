#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

class Font;
class Image;
class Text;
class World;

// Draws the canvases over the frame: images as rectangles of their colour cut
// to their fill amount, labels as glyphs, each faded by its canvas groups. All
// of it goes in one draw from the glyph atlas.
class GlCanvasPainter {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlCanvasPainter> Create(std::string& problem);
  ~GlCanvasPainter();
  GlCanvasPainter(const GlCanvasPainter&) = delete;
  GlCanvasPainter& operator=(const GlCanvasPainter&) = delete;

  // Without a font, labels are left out.
  void Draw(const World& world, int screenWidth, int screenHeight, const Font* font);

 private:
  struct Vertex {
    float x, y;
    float u, v;
    float r, g, b, a;
  };

  explicit GlCanvasPainter(std::unique_ptr<GlProgram> program);
  void AddImage(const Image& image, float alpha);
  void AddText(const Text& text, float alpha, const Font& font);
  // A screen rectangle sampling a rectangle of atlas texels (first row at the
  // top).
  void AddQuad(Rect screen, Rect texels, Color color);
  void Flush(int screenWidth, int screenHeight);

  std::unique_ptr<GlProgram> program_;
  GlyphAtlas atlas_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
