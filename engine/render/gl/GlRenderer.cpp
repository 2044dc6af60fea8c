/*
 * Draws the world and then the canvases after each LateUpdate, and writes any captures asked for
 * from the finished pixels. Start must succeed first: it builds the painters in a chain, and
 * canvases_, the last of them, being set is the sign that the others exist too. Paint shares
 * DrawWorld with the frame but runs it while a GlRenderTarget is bound, so the same drawing lands
 * off screen.
 */
#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <fstream>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlCanvasPainter.h"
#include "engine/render/gl/GlLinePainter.h"
#include "engine/render/gl/GlMeshPainter.h"
#include "engine/render/gl/GlParticlePainter.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/text/Font.h"

namespace engine {

const std::string GlRenderer::kDefaultFontPath = Font::kDefaultPath;

// Defined here, where the painters and Font are complete types, because unique_ptr needs that to
// delete them.
GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Start(std::string& problem, const std::string& fontPath) {
  meshes_ = GlMeshPainter::Create(problem);
  // Each painter is made only if the one before it was, so problem keeps the reason of the first
  // failure.
  lines_ = meshes_ ? GlLinePainter::Create(problem) : nullptr;
  particles_ = lines_ ? GlParticlePainter::Create(problem) : nullptr;
  canvases_ = particles_ ? GlCanvasPainter::Create(problem) : nullptr;
  // Dropping the earlier painters leaves the renderer as it was before Start, with started()
  // false.
  if (!canvases_) {
    meshes_.reset();
    lines_.reset();
    particles_.reset();
    return false;
  }
  // A missing font goes to its own string, because it is no reason for Start to fail.
  std::string fontProblem;
  font_ = Font::Load(fontPath, fontProblem);
  if (!font_) Log::WarningF("GlRenderer: {0}; labels are not drawn", fontProblem);
  return true;
}

void GlRenderer::OnAfterLateUpdate() {
  if (!canvases_) return;
  const Screen& screen = Engine::Current().input().screen();
  glViewport(0, 0, screen.width(), screen.height());
  const Camera* camera = Camera::main();
  // The world goes first since it clears the buffers, which would wipe out canvases drawn before
  // it.
  meshDraws_ = DrawWorld(camera);
  canvases_->Draw(Engine::Current().world(), camera, screen.width(), screen.height(), font_.get());
  // Captures read the framebuffer back, so they wait until the canvases are in it.
  WriteCaptures(screen.width(), screen.height());
}

bool GlRenderer::Paint(const Camera& camera, RenderTexture& target) {
  if (!canvases_) return false;
  std::string problem;
  // Create has to come before DrawWorld, as it binds the framebuffer and sets the viewport that
  // DrawWorld draws into.
  const std::unique_ptr<GlRenderTarget> frame = GlRenderTarget::Create(target.width(), target.height(), problem);
  if (!frame) {
    Log::WarningF("GlRenderer: {0}; the camera draws its software view", problem);
    return false;
  }
  // The count is dropped, so meshDraws() still tells of the frame and not of this view.
  DrawWorld(&camera);
  frame->ReadInto(target);
  return true;
}

int GlRenderer::DrawWorld(const Camera* camera) {
  const Color sky = SkyColor(camera);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClearDepthf(1.0f);
  // glClear obeys the depth mask: with depth writes left off, the old depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With no camera the frame is only the clear colour: the skybox's, or black.
  if (!camera) return 0;
  const GlFog fog{sky};
  World& world = Engine::Current().world();
  const int draws = meshes_->Draw(world, *camera, fog);
  lines_->Draw(world, *camera, fog);
  particles_->Draw(world, *camera, fog);
  return draws;
}

Color GlRenderer::SkyColor(const Camera* camera) {
  if (const Material* skybox = RenderSettings::skybox()) return skybox->color();
  return camera ? camera->backgroundColor : Color::Black();
}

void GlRenderer::WriteCaptures(int width, int height) {
  if (captures_.empty()) return;
  PngCodec::Image image{width, height, TextureFormat::RGBA32, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // Alpha is the fourth byte of each pixel, hence 3, 7, 11 and so on.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the frame is opaque
  const std::vector<std::uint8_t> png = PngCodec::Encode(image);
  for (const std::string& path : captures_) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that did not open fails here as well, since writing to it sets the stream's error
    // state.
    if (!out) Log::WarningF("GlRenderer: cannot write the screenshot {0}; skipped", path);
  }
  // Failed paths are cleared too, so a bad one is not tried again on the next frame.
  captures_.clear();
}

}  // namespace engine
