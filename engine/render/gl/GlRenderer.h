#pragma once

// engine/render/gl: drawing the engine's frame with OpenGL ES 3.0 (the same
// shaders build for desktop GL 3.3), in the context the front end made
// current. The renderer is an engine system that draws after LateUpdate: the
// sky, the meshes and lines the main camera sees, then the canvases. It also
// paints a camera's view into its target texture off screen. Nothing here opens
// a window or reads input.

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/render/CameraPainter.h"

namespace engine {

class Camera;
class Font;
class GlCanvasPainter;
class GlLinePainter;
class GlMeshPainter;
class GlParticlePainter;

// The frame, drawn each time the engine steps; a capture asked for is written
// as a PNG when the next frame is drawn.
class GlRenderer : public EngineSystem, public CameraPainter {
 public:
  GlRenderer();
  ~GlRenderer() override;

  // Builds the GL objects in the current context; false, with the reason,
  // when they cannot be built (nothing is drawn then). A font that cannot be
  // read is said once and the frames are drawn without text.
  bool Start(std::string& problem, const std::string& fontPath = kDefaultFontPath);
  bool started() const { return canvases_ != nullptr; }

  void OnAfterLateUpdate() override;
  // The sky, meshes, lines and particles the camera sees (no canvases), drawn
  // into a framebuffer of the target's size that is freed once read back.
  bool Paint(const Camera& camera, RenderTexture& target) override;
  void CaptureNextFrame(std::string path) { captures_.push_back(std::move(path)); }
  // Instanced mesh draws of the last frame.
  int meshDraws() const { return meshDraws_; }

 private:
  static const std::string kDefaultFontPath;

  // Clears to the sky and draws what the camera sees; gives the mesh draws.
  int DrawWorld(const Camera* camera);
  void WriteCaptures(int width, int height);
  // The skybox's colour, else the main camera's background.
  static Color SkyColor(const Camera* camera);

  std::unique_ptr<Font> font_;
  std::unique_ptr<GlMeshPainter> meshes_;
  std::unique_ptr<GlLinePainter> lines_;
  std::unique_ptr<GlParticlePainter> particles_;
  std::unique_ptr<GlCanvasPainter> canvases_;
  std::vector<std::string> captures_;
  int meshDraws_ = 0;
};

}  // namespace engine
