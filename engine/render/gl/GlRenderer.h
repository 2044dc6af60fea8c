#pragma once

// engine/render/gl: drawing the engine's frame with OpenGL ES 3.0 (the same
// shaders build for desktop GL 3.3), in the context the front end made
// current. The renderer is an engine system that draws after LateUpdate: the
// clear colour of the main camera, then the canvases. Nothing here opens a
// window or reads input.

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/EngineSystem.h"

namespace engine {

class Font;
class GlCanvasPainter;

// The frame, drawn each time the engine steps; a capture asked for is written
// as a PNG when the next frame is drawn.
class GlRenderer : public EngineSystem {
public:
  GlRenderer();
  ~GlRenderer() override;

  // Builds the GL objects in the current context; false, with the reason,
  // when they cannot be built (nothing is drawn then). A font that cannot be
  // read is said once and the frames are drawn without text.
  bool Start(std::string &problem,
             const std::string &fontPath = kDefaultFontPath);
  bool started() const { return canvases_ != nullptr; }

  void OnAfterLateUpdate() override;
  void CaptureNextFrame(std::string path) {
    captures_.push_back(std::move(path));
  }

private:
  static const std::string kDefaultFontPath;

  void WriteCaptures(int width, int height);

  std::unique_ptr<Font> font_;
  std::unique_ptr<GlCanvasPainter> canvases_;
  std::vector<std::string> captures_;
};

} // namespace engine
