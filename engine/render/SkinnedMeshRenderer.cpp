/*
 * Resolves a slot's colour through the inherited material slots; an index past the last slot also
 * gives white.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

Color SkinnedMeshRenderer::SlotColor(std::size_t slot) const {
  const std::vector<Material*> slots = sharedMaterials();
  return slot < slots.size() && slots[slot] ? slots[slot]->color() : Color::White();
}

}  // namespace engine
