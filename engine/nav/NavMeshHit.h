/*
 * Plain record of a position and distance, starting as no hit.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;
  float distance = 0.0f;
  bool hit = false;
};

}  // namespace engine
