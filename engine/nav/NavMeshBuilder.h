#pragma once

#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

// Runs Recast over the geometry and packs the result as one Detour tile.
class NavMeshBuilder {
 public:
  // The tile's bytes; empty (with a warning) when nothing walkable came out.
  static std::vector<unsigned char> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace engine
