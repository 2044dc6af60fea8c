/*
 * Saves the town's navigation mesh beside a stamp holding a hash of the layout's geometry, and
 * loads it back only while the stamp equals the hash of the layout in hand. Saving and loading
 * both go through HashText, so the two texts compared share one format.
 */
#include "Scripts/Data/Content/TownNavMeshBake.h"

#include <fmt/format.h>

#include <fstream>

#include "Scripts/Data/Content/TownNavigation.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace {
// Pads to sixteen hex digits, so a hash of 255 reads 00000000000000ff.
std::string HashText(const TownLayout& layout) { return fmt::format("{0:016x}", TownNavigation::GeometryHash(layout)); }
}  // namespace

bool TownNavMeshBake::Bake(const std::filesystem::path& directory, const TownLayout& layout) {
  const std::unique_ptr<engine::NavMeshData> mesh = TownNavigation::Build(layout);
  // The mesh is saved before the stamp, so a failed build or save leaves the stamp file untouched.
  if (!mesh || !mesh->Save((directory / kMeshFile).string())) return false;
  std::ofstream out(directory / kHashFile, std::ios::trunc);
  out << engine::Json::Dump(engine::Json::Value{{"geometryHash", HashText(layout)}}) << '\n';
  // A stream that failed to open stays failed, so this one test covers opening and writing.
  if (!out) engine::Log::WarningF("TownNavMeshBake: {0} could not be written; the bake is not used", kHashFile);
  return static_cast<bool>(out);
}

std::unique_ptr<engine::NavMeshData> TownNavMeshBake::LoadMatching(const std::filesystem::path& directory,
                                                                   const TownLayout& layout, ProblemList& problems) {
  const engine::JsonResult<engine::Json::Value> stamp = engine::Json::ReadFile(directory / kHashFile);
  // The order matters: the value is touched only after a successful read, and the key is asked
  // only of an object.
  const bool matches = stamp && stamp.value->is_object() && stamp.value->value("geometryHash", "") == HashText(layout);
  if (!matches) {
    problems.AddFile(
        fmt::format("{0} was not baked from this layout's solids; re-bake it with `{1}`", kMeshFile, kRebake));
    return nullptr;
  }
  auto mesh = engine::NavMeshData::Load((directory / kMeshFile).string());
  if (!mesh) problems.AddFile(fmt::format("{0} cannot be loaded; re-bake it with `{1}`", kMeshFile, kRebake));
  return mesh;
}
