#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/GlFog.h"

namespace engine {

class Camera;
class GlColourBatch;
class ParticleSystem;
class World;

// Draws the live particles of the effects a camera sees as squares of their
// system's size and colour, turned to face the camera.
class GlParticlePainter {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlParticlePainter> Create(std::string& problem);
  ~GlParticlePainter();
  GlParticlePainter(const GlParticlePainter&) = delete;
  GlParticlePainter& operator=(const GlParticlePainter&) = delete;

  void Draw(const World& world, const Camera& camera, const GlFog& fog);

 private:
  explicit GlParticlePainter(std::unique_ptr<GlColourBatch> batch);
  void AddBillboards(const ParticleSystem& effect, const Camera& camera);

  std::unique_ptr<GlColourBatch> batch_;
};

}  // namespace engine
