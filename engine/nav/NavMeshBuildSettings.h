#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {

// How the navigation mesh is cut from the scene. Standing (body-less, solid)
// colliders on walkable layers give ground where their tops are flat enough;
// those on blocking layers only stand in the way.
struct NavMeshBuildSettings {
  float agentRadius = 0.3f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  LayerMask walkableLayers = LayerMask::Everything();
  LayerMask blockingLayers = LayerMask(0);
};

}  // namespace engine
