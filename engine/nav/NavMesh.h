#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"

namespace engine {

// Queries on the current engine's navigation mesh, for game code.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // The nearest point of the mesh within maxDistance of source; false (and
  // hit.hit false) without a mesh or when none is that near.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
};

}  // namespace engine
