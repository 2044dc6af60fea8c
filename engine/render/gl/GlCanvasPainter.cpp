/*
 * Paints the UI canvases with OpenGL in one pass. Draw first collects viewports, then turns
 * graphics into coloured, textured quads in vertices_, grouped into batches_ by texture and clip
 * rectangle, and lastly Flush uploads the vertices once and draws the batches in order. There is
 * no depth test, so the order of adding decides what covers what. Texture 0 in a batch stands for
 * the glyph atlas, which serves both text and plain coloured rectangles.
 */
#include "engine/render/gl/GlCanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/CanvasDrawOrder.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Positions arrive in pixels from the bottom left and are mapped to clip space: x 480 on a screen
// 1920 wide becomes 480 / 1920 * 2 - 1 = -0.5.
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

// For the atlas the red channel is coverage that scales the tint's alpha; other textures are
// multiplied by the tint.
constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 tint;
uniform sampler2D picture;
uniform bool coverageOnly;
out vec4 fragColor;
void main() {
  vec4 texel = texture(picture, uv);
  fragColor = coverageOnly ? vec4(tint.rgb, tint.a * texel.r) : tint * texel;
}
)";

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  const float left = std::max(a->x, b.x);
  const float bottom = std::max(a->y, b.y);
  const float right = std::min(a->x + a->width, b.x + b.width);
  const float top = std::min(a->y + a->height, b.y + b.height);
  return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}
}  // namespace

// Needs a current GL context. When the program does not build, the result is null and no GL
// buffers are created.
std::unique_ptr<GlCanvasPainter> GlCanvasPainter::Create(std::string& problem) {
  std::unique_ptr<GlProgram> program = GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return nullptr;
  return std::unique_ptr<GlCanvasPainter>(new GlCanvasPainter(std::move(program)));
}

GlCanvasPainter::GlCanvasPainter(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  // The buffer has to be bound before the attributes are set, because glVertexAttribPointer
  // records the bound buffer in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  // The indices and sizes must match the layout locations in the vertex shader, and the offsets
  // follow Vertex.
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  glBindVertexArray(0);
}

GlCanvasPainter::~GlCanvasPainter() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Scales about the pivot and moves the pivot to screenPoint: with pivot x 100, screenPoint x 400
// and scale 0.5, a rectangle at x 120 of width 60 lands at 410 with width 30.
Rect GlCanvasPainter::Placement::Map(Rect rect) const {
  return {screenPoint.x + (rect.x - pivot.x) * scale, screenPoint.y + (rect.y - pivot.y) * scale, rect.width * scale,
          rect.height * scale};
}

void GlCanvasPainter::Draw(const World& world, const Camera* camera, int screenWidth, int screenHeight,
                           const Font* font) {
  const ScreenPlacement::Pass pass;  // nothing is laid out while the canvases are painted
  vertices_.clear();
  batches_.clear();
  textures_.Forget();
  // Must come before any graphic is added, as ClipOf looks viewports up. World canvases go next,
  // so that the screen canvases cover them.
  FindViewports(world);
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
    // The pivot in the canvas's own layout coordinates; Map carries it to the point where the
    // camera sees the canvas. The scale is the pixel height of one unit: 300 to 420 gives 120.
    const Vector2 pivot{own.x + own.width * rect->pivot.x, own.y + own.height * rect->pivot.y};
    placed.push_back({canvas, {pivot, {at.x, at.y}, unitAbove.y - at.y}, at.z});
  }
  // Farthest first, so nearer canvases paint over them. The stable sort keeps the found order for
  // equal depths.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  for (const Placed& entry : placed)
    for (const Graphic* graphic : CanvasDrawOrder::Under(*entry.canvas)) AddGraphic(*graphic, entry.placement, font);
}

// Rebuilt on each Draw, keyed by transform. The rectangles are stored in layout coordinates, and
// ClipOf maps them with the placement of the graphic's canvas.
void GlCanvasPainter::FindViewports(const World& world) {
  viewports_.clear();
  for (const ScrollRect* scroll : world.FindAll<ScrollRect>())
    if (const RectTransform* view = scroll->View(); view && scroll->isActiveAndEnabled())
      viewports_[view->transform()] = view->ScreenRect();
}

// Climbs from the graphic to the root and intersects every viewport on the way, so nested scroll
// areas narrow each other. An empty result means unclipped.
std::optional<Rect> GlCanvasPainter::ClipOf(const Graphic& graphic, const Placement& placement) const {
  std::optional<Rect> clip;
  if (viewports_.empty()) return clip;
  for (const Transform* at = graphic.transform(); at; at = at->parent())
    if (const auto it = viewports_.find(at); it != viewports_.end()) clip = Intersect(clip, placement.Map(it->second));
  return clip;
}

void GlCanvasPainter::AddGraphic(const Graphic& graphic, const Placement& placement, const Font* font) {
  // Set first, because AddImage and AddText pass clip_ on to StartBatch.
  clip_ = ClipOf(graphic, placement);
  if (clip_ && (clip_->width <= 0.0f || clip_->height <= 0.0f)) return;
  const float alpha = CanvasGroup::EffectiveAlpha(*graphic.gameObject());
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) AddImage(*image, alpha, placement);
  else if (const auto* text = dynamic_cast<const Text*>(&graphic); text && font)
    AddText(*text, alpha, *font, placement);
}

void GlCanvasPainter::AddImage(const Image& image, float alpha, const Placement& placement) {
  const RectTransform* rect = image.rectTransform();
  if (!rect) return;
  Rect screen = placement.Map(rect->ScreenRect());
  // The fill cuts from the right. The texture width below shrinks by the same factor, so the
  // picture is cropped, not squeezed: 200 pixels at 0.25 show the left quarter in 50.
  screen.width *= image.fillAmount();
  const Color color = image.color * Color(1, 1, 1, alpha);
  const Sprite* sprite = image.sprite.Get();
  const Texture2D* texture = sprite ? sprite->texture() : nullptr;
  if (!texture) {
    // A zero-sized texture rectangle makes the whole quad sample one atlas point, so plain
    // rectangles can share a batch with text.
    const Vector2 solid = atlas_.SolidPoint();
    StartBatch(0, clip_);
    AddQuad(screen, {solid.x, solid.y, 0.0f, 0.0f}, color);
    return;
  }
  const Rect cut = sprite->rect();
  const float width = static_cast<float>(texture->width());
  const float height = static_cast<float>(texture->height());
  StartBatch(textures_.Find(*texture), clip_);
  AddQuad(screen, {cut.x / width, cut.y / height, cut.width * image.fillAmount() / width, cut.height / height}, color);
}

// Labels sit in the middle of their rectangle, each line centred, wrapped to
// its width.
void GlCanvasPainter::AddText(const Text& text, float alpha, const Font& font, const Placement& placement) {
  const RectTransform* rect = text.rectTransform();
  const float scale = placement.scale * Canvas::ScaleAt(*text.transform());
  // Glyphs are requested at their final pixel size instead of being stretched: font size 14 at
  // scale 1.5 asks for 21. Text that rounds below one pixel is left out.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
  if (!rect || text.text.empty() || pixelSize < 1) return;
  const Rect box = placement.Map(rect->ScreenRect());
  StartBatch(0, clip_);
  const Color color = text.color * Color(1, 1, 1, alpha);
  const RichText rich = text.richText ? RichText::Parse(text.text, color) : RichText::AsWritten(text.text, color);
  const TextLayout layout = TextLayout::Lay(font, rich.text(), pixelSize, box.width);
  // Centres the whole block: a box centre at 100 and a layout 40 high put the top at 120, and
  // baselines are measured down from there.
  const float top = box.Center().y + layout.size().y * 0.5f;
  for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
    const GlyphAtlas::Entry* entry = atlas_.Find(font, placed.glyph, pixelSize);
    if (!entry) continue;
    const float lineStart = box.x + (box.width - layout.lineWidths()[static_cast<std::size_t>(placed.line)]) * 0.5f;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const float penX = std::round(lineStart + placed.x);
    const float baseline = std::round(top - placed.baseline);
    // The entry's top is counted up from the baseline, so the quad's lower edge is baseline + top
    // - height: 50 + 12 - 15 = 47, with 3 pixels below the baseline.
    const Rect screen{penX + static_cast<float>(entry->left),
                      baseline + static_cast<float>(entry->top) - entry->texels.height, entry->texels.width,
                      entry->texels.height};
    AddGlyphQuad(screen, entry->texels, rich.ColorAt(placed.cluster));
  }
}

// The negative height flips the glyph, whose atlas rows run from the top down, while sprite
// textures are bottom-up and need no flip.
void GlCanvasPainter::AddGlyphQuad(Rect screen, Rect texels, Color color) {
  const float size = static_cast<float>(GlyphAtlas::kSize);
  AddQuad(screen, {texels.x / size, (texels.y + texels.height) / size, texels.width / size, -texels.height / size},
          color);
}

// Only the latest batch can be continued; joining an earlier one would change the paint order. A
// batch that received no quads is replaced.
void GlCanvasPainter::StartBatch(GLuint texture, const std::optional<Rect>& clip) {
  if (!batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip) return;
  if (!batches_.empty() && batches_.back().count == 0) batches_.pop_back();
  batches_.push_back({texture, clip, vertices_.size(), 0});
}

// StartBatch must have run before, since the count goes to the last batch. Invisible quads add
// nothing; others become two triangles, six vertices.
void GlCanvasPainter::AddQuad(Rect screen, Rect uv, Color color) {
  if (color.a <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return;
  const float u0 = uv.x;
  const float u1 = uv.x + uv.width;
  const float vBottom = uv.y;
  const float vTop = uv.y + uv.height;
  const Vertex lowLeft{screen.x, screen.y, u0, vBottom, color.r, color.g, color.b, color.a};
  const Vertex lowRight{screen.x + screen.width, screen.y, u1, vBottom, color.r, color.g, color.b, color.a};
  const Vertex highLeft{screen.x, screen.y + screen.height, u0, vTop, color.r, color.g, color.b, color.a};
  const Vertex highRight{
      screen.x + screen.width, screen.y + screen.height, u1, vTop, color.r, color.g, color.b, color.a};
  vertices_.insert(vertices_.end(), {lowLeft, lowRight, highRight, lowLeft, highRight, highLeft});
  batches_.back().count += 6;
}

void GlCanvasPainter::Flush(int screenWidth, int screenHeight) {
  if (vertices_.empty()) return;
  // Both stay off after Flush, so later drawing that relies on them has to enable them again.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glUniform2f(program_->Uniform("screenSize"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glUniform1i(program_->Uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Batch& batch : batches_) {
    if (batch.count == 0) continue;
    glUniform1i(program_->Uniform("coverageOnly"), batch.texture == 0 ? 1 : 0);
    if (batch.texture == 0) atlas_.Bind();
    else glBindTexture(GL_TEXTURE_2D, batch.texture);
    if (batch.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outward so partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to 21, a
      // width of 11.
      const GLint left = static_cast<GLint>(std::floor(batch.clip->x));
      const GLint bottom = static_cast<GLint>(std::floor(batch.clip->y));
      const GLint right = static_cast<GLint>(std::ceil(batch.clip->x + batch.clip->width));
      const GLint top = static_cast<GLint>(std::ceil(batch.clip->y + batch.clip->height));
      glScissor(left, bottom, right - left, top - bottom);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  // A scissor left on would also clip later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
