#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/GlFog.h"

namespace engine {

class Camera;
class GlColourBatch;
class LineRenderer;
class World;

// Draws the line renderers a camera sees (the guide line) as flat ribbons
// turned towards the camera, their width going from the start's to the end's,
// in their renderer's colour and behind what stands in front of them.
class GlLinePainter {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlLinePainter> Create(std::string& problem);
  ~GlLinePainter();
  GlLinePainter(const GlLinePainter&) = delete;
  GlLinePainter& operator=(const GlLinePainter&) = delete;

  void Draw(const World& world, const Camera& camera, const GlFog& fog);

 private:
  explicit GlLinePainter(std::unique_ptr<GlColourBatch> batch);
  void AddRibbon(const LineRenderer& line, const Camera& camera);

  std::unique_ptr<GlColourBatch> batch_;
};

}  // namespace engine
