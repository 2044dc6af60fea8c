#pragma once

#include "engine/object/Behaviour.h"

// A point on a thieves' route where a patrolling thief stops for a while.
class PausePoint : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PausePoint, "PausePoint")

 public:
  // Metres from the point: a thief this close stops.
  float radius = 2.0f;
  // Seconds the thief stands there.
  float pauseDuration = 3.0f;
};
