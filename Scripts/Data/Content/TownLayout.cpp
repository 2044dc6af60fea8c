/*
 * Looks up a layout's markers, solids and layers by name with linear scans over the layout's own
 * lists, so there is no separate index to keep in step with them.
 */
#include "Scripts/Data/Content/TownLayout.h"

#include <algorithm>

namespace {
template <typename T>
const T* Named(const std::vector<T>& list, const std::string& name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.name == name; });
  // The pointer refers into the list itself, so adding to or erasing from that list can leave it
  // dangling.
  return found == list.end() ? nullptr : &*found;
}
}  // namespace

const TownLayout::Marker* TownLayout::FindMarker(const std::string& name) const { return Named(markers, name); }

const TownLayout::Piece* TownLayout::FindSolid(const std::string& name) const { return Named(solids, name); }

int TownLayout::LayerIndex(const std::string& name) const {
  for (const auto& [index, layerName] : layers)
    if (layerName == name) return index;
  return -1;
}
