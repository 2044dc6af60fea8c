#pragma once

#include <vector>

#include "Scripts/Jobs/Driver/RoutePair.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// The taxi routes of the town: every pickup point paired with each
// destination point of the same route id.
class DriverMissionController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DriverMissionController, "DriverMissionController")

 public:
  engine::Handle<engine::GameObject> PickupPointParent;
  engine::Handle<engine::GameObject> DestinationPointParent;
  std::vector<RoutePair> RoutePairs;

  // Pairs the parents' children by route id, pickups outer, destinations inner;
  // a point without a partner of its id gives nothing, with a warning.
  void BuildRoutePairs();
};
