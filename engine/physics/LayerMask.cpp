/*
 * Keeps the layer names in one table, built on first use, and answers each name, number and mask
 * lookup from it, so a name set at run time counts from the next lookup on.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> built;
    built[0] = "Default";
    built[1] = "TransparentFX";
    built[2] = "Ignore Raycast";
    built[4] = "Water";
    built[5] = "UI";
    return built;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this line an empty name would match the first
  // of them, layer 3 at the start.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (Names()[layer] == name) return layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::WarningF("Layer {0} is out of range 0-31; its name was not set", layer);
    return;
  }
  Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int bits = 0;
  // Water and UI give 1 << 4 | 1 << 5, which is 48.
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) bits |= 1 << layer;
  return LayerMask(bits);
}

}  // namespace engine
