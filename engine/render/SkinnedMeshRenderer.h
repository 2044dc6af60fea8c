#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A body drawn in parts, one mesh per material slot, each part in its slot's
// material, so that swapping a slot's material (a shirt, pants) recolours that
// part alone. The meshes are shared data that never change once set.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer")

 public:
  SkinnedMeshRenderer() = default;

  // Part i is drawn with slot i; a slot without a part draws nothing.
  const std::vector<std::shared_ptr<const Mesh>>& partMeshes() const { return parts_; }
  void SetPartMeshes(std::vector<std::shared_ptr<const Mesh>> parts) { parts_ = std::move(parts); }

  // The colour the part of a slot is drawn with: its material's, white without one.
  Color SlotColor(std::size_t slot) const;

 private:
  std::vector<std::shared_ptr<const Mesh>> parts_;
};

}  // namespace engine
