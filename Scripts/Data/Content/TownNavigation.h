#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Data/Content/TownLayout.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"

// The navigation mesh the town's solids give: the same boxes and layers the
// town scene makes colliders of, so the content check sees the mesh the game walks.
class TownNavigation {
 public:
  // Ground on the walkable layers, obstacles on the blocking ones.
  static engine::NavMeshBuildSettings Settings(const TownLayout& layout);
  static engine::NavMeshGeometry Geometry(const TownLayout& layout);
  // Null (the builder warns) when nothing walkable came out.
  static std::unique_ptr<engine::NavMeshData> Build(const TownLayout& layout);
  // Changes whenever a box or layer the mesh is cut from changes; a baked mesh carries it.
  static std::uint64_t GeometryHash(const TownLayout& layout);

 private:
  static engine::LayerMask MaskOf(const TownLayout& layout, const std::vector<std::string>& names);
};
