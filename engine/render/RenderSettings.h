#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

// The scene's sky and ambient light.
class RenderSettings {
 public:
  static Material* skybox();
  static void SetSkybox(Material* material);
  static Color ambientLight();
  static void SetAmbientLight(Color color);
};

}  // namespace engine
