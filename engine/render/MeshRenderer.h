#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, "Engine.MeshRenderer")

 public:
  MeshRenderer() = default;
};

}  // namespace engine
