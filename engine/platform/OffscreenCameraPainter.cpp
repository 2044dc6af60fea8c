/*
 * Paints cameras with a GL renderer made on demand. Paint asks Ready, which tries once to open a
 * context and start a renderer in it; false from either Ready or the renderer is passed on to the
 * caller.
 */
#include "engine/platform/OffscreenCameraPainter.h"

#include "engine/log/Log.h"
#include "engine/platform/DriverAllocationScope.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

OffscreenCameraPainter::OffscreenCameraPainter() : OffscreenCameraPainter(&EglContext::Open) {}
OffscreenCameraPainter::OffscreenCameraPainter(Opener opener) : opener_(std::move(opener)) {}
OffscreenCameraPainter::~OffscreenCameraPainter() {
  [[maybe_unused]] const DriverAllocationScope driver;
  renderer_.reset();
  context_.reset();
}

bool OffscreenCameraPainter::Paint(const Camera& camera, RenderTexture& target) {
  [[maybe_unused]] const DriverAllocationScope driver;
  return Ready() && renderer_->Paint(camera, target);
}

bool OffscreenCameraPainter::Ready() {
  if (tried_) return renderer_ != nullptr;
  // Set before the attempt, so a failure is neither retried nor logged again.
  tried_ = true;
  std::string problem;
  context_ = opener_(problem);
  if (context_) {
    // Kept local until started, so a non-null renderer_ means a usable one; a failed one dies
    // while the context is still open.
    auto renderer = std::make_unique<GlRenderer>();
    if (renderer->Start(problem)) renderer_ = std::move(renderer);
  }
  if (!renderer_) {
    context_.reset();
    Log::WarningF("OffscreenCameraPainter: no off-screen GL ({0}); cameras draw their software view", problem);
  }
  return renderer_ != nullptr;
}

}  // namespace engine
