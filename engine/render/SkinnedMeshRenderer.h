#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer")

 public:
  SkinnedMeshRenderer() = default;
};

}  // namespace engine
