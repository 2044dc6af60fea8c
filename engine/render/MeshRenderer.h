#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with its materials. The mesh is shared data that never changes
// once set, so copies of the renderer (templates) share it.
class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, "Engine.MeshRenderer")

 public:
  MeshRenderer() = default;

  // Null until a mesh is set.
  const Mesh* mesh() const { return mesh_.get(); }
  // For a cache that must know when the mesh it saw is gone.
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
