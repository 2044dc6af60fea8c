/*
 * Looks up material properties by name and gives a neutral default for a name that was not set.
 * The lookups never insert, so reading a property does not make HasProperty true.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
template <typename Map, typename T>
T Find(const Map& map, const std::string& name, T fallback) {
  const auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

// A texture set to null still counts, since SetTexture creates its entry.
bool Material::HasProperty(const std::string& name) const {
  return floats_.count(name) || colors_.count(name) || textures_.count(name) || offsets_.count(name) || scales_.count(name);
}

float Material::GetFloat(const std::string& name) const { return Find(floats_, name, 0.0f); }
Color Material::GetColor(const std::string& name) const { return Find(colors_, name, Color::White()); }

// Find does not fit here, as the map holds handles and the caller wants a pointer.
Texture2D* Material::GetTexture(const std::string& name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.Get();
}

Vector2 Material::GetTextureOffset(const std::string& name) const { return Find(offsets_, name, Vector2::Zero()); }
Vector2 Material::GetTextureScale(const std::string& name) const { return Find(scales_, name, Vector2::One()); }

}  // namespace engine
