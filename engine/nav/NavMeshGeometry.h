#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

// The solids a navigation mesh is cut from: boxes, each walkable on top or
// only standing in the way.
class NavMeshGeometry {
 public:
  struct Box {
    Vector3 centre;
    Quaternion rotation;
    Vector3 halfExtents;
    bool walkable = true;

    // Standing straight up: its footprint is solid all the way down.
    bool Upright() const;
    Vector3 Corner(int index) const;
    // Twelve triangles (corner indices), each wound so its normal points out.
    std::vector<int> Triangles() const;
    // The two triangles of the face pointing most upward.
    std::vector<int> TopTriangles() const;
  };

  // The standing solid colliders of the live scene on the settings' layers.
  static NavMeshGeometry FromScene(const NavMeshBuildSettings& settings);

  void AddBox(Vector3 centre, Quaternion rotation, Vector3 halfExtents, bool walkable);

  const std::vector<Box>& boxes() const { return boxes_; }
  bool empty() const { return boxes_.empty(); }
  Bounds bounds() const;

 private:
  std::vector<Box> boxes_;
};

}  // namespace engine
