#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// One built navigation mesh (a single Detour tile) and the queries on it.
class NavMeshData {
 public:
  // A point on the mesh and the polygon it lies on.
  struct Location {
    Vector3 point;
    std::uint64_t polygon = 0;
  };

  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Null, with a warning, for bytes that are not a whole tile.
  static std::unique_ptr<NavMeshData> FromTile(std::vector<unsigned char> tile);
  // A mesh baked by Save; null with a warning when the file is missing or damaged.
  static std::unique_ptr<NavMeshData> Load(const std::string& path);
  bool Save(const std::string& path) const;

  // The nearest point on the mesh within a box of these half extents.
  std::optional<Location> Nearest(Vector3 point, Vector3 halfExtents) const;
  // Fills corners with those of the shortest way from a point on the mesh
  // toward target (to the nearest reachable point when it cannot be reached),
  // ending there; none when there is no way. The list's room is reused.
  void FindCorners(const Location& from, const Location& target, std::vector<Vector3>& corners) const;
  // Slides from a point on the mesh toward target, staying on the mesh.
  Location MoveAlong(const Location& from, Vector3 target) const;
  int polygonCount() const;

 private:
  NavMeshData();
  bool Init(std::vector<unsigned char> tile);

  std::vector<unsigned char> tile_;     // as built, for saving
  std::vector<unsigned char> working_;  // Detour links its polygons inside these bytes
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace engine
