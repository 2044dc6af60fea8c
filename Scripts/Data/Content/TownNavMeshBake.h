#pragma once

#include <filesystem>
#include <memory>

#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "engine/nav/NavMeshData.h"

// The town's navigation mesh baked into content/, because building it at every
// start takes longer than loading it. Beside the mesh lies the hash of the
// geometry it was cut from, so a layout moved since the bake is caught.
class TownNavMeshBake {
 public:
  static constexpr const char* kMeshFile = "town_navmesh.bin";
  static constexpr const char* kHashFile = "town_navmesh.json";
  static constexpr const char* kRebake = "town check-content --bake-navmesh";

  // Builds the layout's mesh and writes it and its hash into directory; false (with a warning) when it cannot.
  static bool Bake(const std::filesystem::path& directory, const TownLayout& layout);
  // The baked mesh when it was cut from this layout's geometry; otherwise null and the problem.
  static std::unique_ptr<engine::NavMeshData> LoadMatching(const std::filesystem::path& directory,
                                                           const TownLayout& layout, ProblemList& problems);
};
