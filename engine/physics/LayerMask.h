#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers, one bit each. Layer names are shared by the whole
// program; the engine names the usual built-in ones.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  static constexpr LayerMask Everything() { return LayerMask(~0); }
  // What a query without a mask sees: every layer but "Ignore Raycast".
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1 << kIgnoreRaycastLayer)); }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
  }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  // Names a layer; out of range is a warning and nothing changes.
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
