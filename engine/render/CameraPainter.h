#pragma once

namespace engine {

class Camera;
class RenderTexture;

// Draws a camera's view into its target texture in place of the software view:
// the window's GL renderer, or an off-screen GL context in a run with no window.
// Camera::Render asks the engine's system of this kind, when there is one.
class CameraPainter {
 public:
  virtual ~CameraPainter() = default;

  // False when it cannot draw; the camera then draws its software view.
  virtual bool Paint(const Camera& camera, RenderTexture& target) = 0;
};

}  // namespace engine
