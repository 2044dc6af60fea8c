/*
 * Expands each particle of the visible effects into two triangles. Draw filters effects by enabled
 * state and camera layer, AddBillboards adds their corners to the batch, and the batch draws them
 * together with fog and empties itself.
 */
#include "engine/render/gl/GlParticlePainter.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlColourBatch.h"

namespace engine {

std::unique_ptr<GlParticlePainter> GlParticlePainter::Create(std::string& problem) {
  std::unique_ptr<GlColourBatch> batch = GlColourBatch::Create(problem);
  if (!batch) return nullptr;
  return std::unique_ptr<GlParticlePainter>(new GlParticlePainter(std::move(batch)));
}

GlParticlePainter::GlParticlePainter(std::unique_ptr<GlColourBatch> batch) : batch_(std::move(batch)) {}

GlParticlePainter::~GlParticlePainter() = default;

void GlParticlePainter::Draw(const World& world, const Camera& camera, const GlFog& fog) {
  for (const ParticleSystem* effect : world.FindAll<ParticleSystem>())
    if (effect->enabled() && (camera.cullingMask & (1 << (effect->gameObject()->layer() & 31))) != 0)
      AddBillboards(*effect, camera);
  batch_->Draw(camera, fog);
}

void GlParticlePainter::AddBillboards(const ParticleSystem& effect, const Camera& camera) {
  const float half = effect.startSize * 0.5f;
  // Half-edges along the camera's own axes, so all squares of an effect lie parallel to the view
  // plane. A startSize of 0.5 puts the corners 0.25 to each side of the particle.
  const Vector3 right = camera.transform()->right() * half;
  const Vector3 up = camera.transform()->up() * half;
  for (const ParticleSystem::Particle& particle : effect.particles()) {
    const Vector3 p = particle.position;
    const Vector3 a = p - right - up;
    const Vector3 b = p + right - up;
    const Vector3 c = p + right + up;
    const Vector3 d = p - right + up;
    // Two triangles sharing the diagonal from a to c.
    for (const Vector3 corner : {a, b, c, a, c, d}) batch_->Add(corner, effect.startColor);
  }
}

}  // namespace engine
