/*
 * One function-local Settings object, built on first use, backs all four static accessors, so a
 * value set anywhere is what later readers get, with no scene or instance passed in.
 */
#include "engine/render/RenderSettings.h"

#include "engine/object/Handle.h"

namespace engine {

namespace {
struct Settings {
  Handle<Material> skybox;
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
};
Settings& Current() {
  static Settings settings;
  return settings;
}
}  // namespace

Material* RenderSettings::skybox() { return Current().skybox.Get(); }
void RenderSettings::SetSkybox(Material* material) { Current().skybox.Reset(material); }
Color RenderSettings::ambientLight() { return Current().ambient; }
void RenderSettings::SetAmbientLight(Color color) { Current().ambient = color; }

}  // namespace engine
