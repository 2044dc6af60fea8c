#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/EngineSystem.h"
#include "engine/platform/EglContext.h"
#include "engine/render/CameraPainter.h"

namespace engine {

class GlRenderer;

// Paints cameras' views with the GL renderer in an off-screen context of its
// own, for runs with no window. The context is opened at the first view asked
// for, so runs that never ask pay nothing; where none can be opened that is
// said once and every camera keeps its software view.
class OffscreenCameraPainter : public EngineSystem, public CameraPainter {
 public:
  using Opener = std::function<std::unique_ptr<EglContext>(std::string& problem)>;

  OffscreenCameraPainter();
  explicit OffscreenCameraPainter(Opener opener);
  ~OffscreenCameraPainter() override;

  bool Paint(const Camera& camera, RenderTexture& target) override;

 private:
  bool Ready();

  Opener opener_;
  bool tried_ = false;
  std::unique_ptr<EglContext> context_;
  std::unique_ptr<GlRenderer> renderer_;  // freed before its context
};

}  // namespace engine
