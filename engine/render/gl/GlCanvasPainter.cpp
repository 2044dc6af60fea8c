#include "engine/render/gl/GlCanvasPainter.h"

#include <cmath>
#include <cstddef>

#include "engine/render/Camera.h"
#include "engine/render/gl/CanvasDrawOrder.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
  uv = texel;
  tint = colour;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 tint;
uniform sampler2D coverage;
out vec4 fragColor;
void main() {
  fragColor = vec4(tint.rgb, tint.a * texture(coverage, uv).r);
}
)";
}  // namespace

std::unique_ptr<GlCanvasPainter> GlCanvasPainter::Create(std::string& problem) {
  std::unique_ptr<GlProgram> program = GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return nullptr;
  return std::unique_ptr<GlCanvasPainter>(new GlCanvasPainter(std::move(program)));
}

GlCanvasPainter::GlCanvasPainter(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  glBindVertexArray(0);
}

GlCanvasPainter::~GlCanvasPainter() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

Rect GlCanvasPainter::Placement::Map(Rect rect) const {
  return {screenPoint.x + (rect.x - pivot.x) * scale, screenPoint.y + (rect.y - pivot.y) * scale, rect.width * scale,
          rect.height * scale};
}

void GlCanvasPainter::Draw(const World& world, const Camera* camera, int screenWidth, int screenHeight,
                           const Font* font) {
  vertices_.clear();
  if (camera) AddWorldCanvases(world, *camera, font);
  for (const Graphic* graphic : CanvasDrawOrder::Of(world)) AddGraphic(*graphic, Placement{}, font);
  Flush(screenWidth, screenHeight);
}

// Each is scaled as the camera sees one of its units (a metre times its
// transform's scale) at its pivot; one behind the camera is not drawn.
void GlCanvasPainter::AddWorldCanvases(const World& world, const Camera& camera, const Font* font) {
  struct Placed {
    const Canvas* canvas;
    Placement placement;
    float depth;
  };
  std::vector<Placed> placed;
  for (const Canvas* canvas : CanvasDrawOrder::InWorld(world)) {
    const RectTransform* rect = canvas->GetComponent<RectTransform>();
    const Transform* transform = canvas->transform();
    const Vector3 at = camera.WorldToScreenPoint(transform->position());
    if (!rect || at.z <= camera.nearClipPlane) continue;
    const Vector3 unitAbove =
        camera.WorldToScreenPoint(transform->position() + camera.transform()->up() * transform->lossyScale().y);
    const Rect own = rect->ScreenRect();
    const Vector2 pivot{own.x + own.width * rect->pivot.x, own.y + own.height * rect->pivot.y};
    placed.push_back({canvas, {pivot, {at.x, at.y}, unitAbove.y - at.y}, at.z});
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  for (const Placed& entry : placed)
    for (const Graphic* graphic : CanvasDrawOrder::Under(*entry.canvas)) AddGraphic(*graphic, entry.placement, font);
}

void GlCanvasPainter::AddGraphic(const Graphic& graphic, const Placement& placement, const Font* font) {
  const float alpha = CanvasGroup::EffectiveAlpha(*graphic.gameObject());
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) AddImage(*image, alpha, placement);
  else if (const auto* text = dynamic_cast<const Text*>(&graphic); text && font)
    AddText(*text, alpha, *font, placement);
}

void GlCanvasPainter::AddImage(const Image& image, float alpha, const Placement& placement) {
  const RectTransform* rect = image.rectTransform();
  if (!rect) return;
  Rect screen = placement.Map(rect->ScreenRect());
  screen.width *= image.fillAmount();
  const Vector2 solid = atlas_.SolidPoint() * static_cast<float>(GlyphAtlas::kSize);
  AddQuad(screen, {solid.x, solid.y, 0.0f, 0.0f}, image.color * Color(1, 1, 1, alpha));
}

// Labels sit in the middle of their rectangle, each line centred, wrapped to
// its width.
void GlCanvasPainter::AddText(const Text& text, float alpha, const Font& font, const Placement& placement) {
  const RectTransform* rect = text.rectTransform();
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * placement.scale));
  if (!rect || text.text.empty() || pixelSize < 1) return;
  const Rect box = placement.Map(rect->ScreenRect());
  const TextLayout layout = TextLayout::Lay(font, text.text, pixelSize, box.width);
  const float top = box.Center().y + layout.size().y * 0.5f;
  const Color color = text.color * Color(1, 1, 1, alpha);
  for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
    const GlyphAtlas::Entry* entry = atlas_.Find(font, placed.glyph, pixelSize);
    if (!entry) continue;
    const float lineStart = box.x + (box.width - layout.lineWidths()[static_cast<std::size_t>(placed.line)]) * 0.5f;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const float penX = std::round(lineStart + placed.x);
    const float baseline = std::round(top - placed.baseline);
    const Rect screen{penX + static_cast<float>(entry->left),
                      baseline + static_cast<float>(entry->top) - entry->texels.height, entry->texels.width,
                      entry->texels.height};
    AddQuad(screen, entry->texels, color);
  }
}

void GlCanvasPainter::AddQuad(Rect screen, Rect texels, Color color) {
  if (color.a <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return;
  const float size = static_cast<float>(GlyphAtlas::kSize);
  const float u0 = texels.x / size;
  const float u1 = (texels.x + texels.width) / size;
  const float vTop = texels.y / size;
  const float vBottom = (texels.y + texels.height) / size;
  const Vertex lowLeft{screen.x, screen.y, u0, vBottom, color.r, color.g, color.b, color.a};
  const Vertex lowRight{screen.x + screen.width, screen.y, u1, vBottom, color.r, color.g, color.b, color.a};
  const Vertex highLeft{screen.x, screen.y + screen.height, u0, vTop, color.r, color.g, color.b, color.a};
  const Vertex highRight{
      screen.x + screen.width, screen.y + screen.height, u1, vTop, color.r, color.g, color.b, color.a};
  vertices_.insert(vertices_.end(), {lowLeft, lowRight, highRight, lowLeft, highRight, highLeft});
}

void GlCanvasPainter::Flush(int screenWidth, int screenHeight) {
  if (vertices_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glUniform2f(program_->Uniform("screenSize"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glUniform1i(program_->Uniform("coverage"), 0);
  glActiveTexture(GL_TEXTURE0);
  atlas_.Bind();
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
