#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class Graphic;
class Image;
class Text;
class Transform;
class World;

// Draws the canvases over the frame: first those in the world, far ones first,
// each facing the camera where it stands, then those over the screen. Images
// are their sprite (or a plain rectangle) in their colour cut to their fill
// amount, labels glyphs coloured by their markup, each faded by its canvas
// groups and cut to the viewports of the scroll views it lies in. Graphics in
// a row that share a texture and a cut go in one draw.
class GlCanvasPainter {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlCanvasPainter> Create(std::string& problem);
  ~GlCanvasPainter();
  GlCanvasPainter(const GlCanvasPainter&) = delete;
  GlCanvasPainter& operator=(const GlCanvasPainter&) = delete;

  // Without a font, labels are left out; without a camera, canvases in the world.
  void Draw(const World& world, const Camera* camera, int screenWidth, int screenHeight, const Font* font);

 private:
  struct Vertex {
    float x, y;
    float u, v;
    float r, g, b, a;
  };

  // Where a canvas's rectangles go on the screen: its pivot (in its own
  // units) to a screen point, scaled. Over the screen they stay as they are.
  struct Placement {
    Vector2 pivot;
    Vector2 screenPoint;
    float scale = 1.0f;
    Rect Map(Rect rect) const;
  };

  // Consecutive quads drawn from one texture (none: the glyph atlas) inside
  // one screen rectangle (none: anywhere).
  struct Batch {
    GLuint texture = 0;
    std::optional<Rect> clip;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  explicit GlCanvasPainter(std::unique_ptr<GlProgram> program);
  void FindViewports(const World& world);
  // None where nothing cuts it; an empty rectangle where it is cut away.
  std::optional<Rect> ClipOf(const Graphic& graphic, const Placement& placement) const;
  void AddWorldCanvases(const World& world, const Camera& camera, const Font* font);
  void AddGraphic(const Graphic& graphic, const Placement& placement, const Font* font);
  void AddImage(const Image& image, float alpha, const Placement& placement);
  void AddText(const Text& text, float alpha, const Font& font, const Placement& placement);
  // A screen rectangle sampling a rectangle of atlas texels (first row at the
  // top).
  void AddGlyphQuad(Rect screen, Rect texels, Color color);
  // A screen rectangle sampling a rectangle of texture coordinates (from the
  // lower left) of the batch's texture.
  void AddQuad(Rect screen, Rect uv, Color color);
  void StartBatch(GLuint texture, const std::optional<Rect>& clip);
  void Flush(int screenWidth, int screenHeight);

  std::unique_ptr<GlProgram> program_;
  GlyphAtlas atlas_;
  GlTextureCache textures_;
  // This frame's scroll views: each viewport's screen rectangle.
  std::unordered_map<const Transform*, Rect> viewports_;
  std::optional<Rect> clip_;  // the graphic being added's
  std::vector<Batch> batches_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
