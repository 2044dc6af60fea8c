#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// A taxi ride's two ends on one route.
struct RoutePair {
  engine::Handle<engine::GameObject> pickupPoint;
  engine::Handle<engine::GameObject> destinationPoint;
  int routeId = 0;
};
