#pragma once

// The town's hub and its townsfolk: the hub every activity manager is reached
// through, with the active allies and the patrol routes and how many walk each
// (MapController), the spawner that keeps allies round the player (AllySpawnController)
// and the routes themselves (Route). The hub calls the pool and the allies; the
// police job reads its routes. Nothing here saves progress or touches the HUD.

#include <vector>

#include "Scripts/Jobs/Police/DefensePoint.h"
#include "Scripts/Jobs/Police/PausePoint.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// A patrol route laid out as points, walked in order; a thieves' route also
// carries its defence zone and the points where its thief pauses.
class Route : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Route, "Route")

 public:
  std::vector<engine::Handle<engine::Transform>> waypoints;
  engine::Handle<::DefensePoint> defensePoint;
  std::vector<engine::Handle<::PausePoint>> pausePoints;

  // Rebuilds the lists from the children, as laid out: the first defence point among the
  // descendants when none is set; then each direct child but the defence point's own
  // object goes, in order, to the pause points when it carries one and to the waypoints otherwise.
  void CollectPoints();
  bool HasWaypoints() const { return !waypoints.empty(); }
};
