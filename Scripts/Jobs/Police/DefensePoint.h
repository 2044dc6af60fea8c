#pragma once

#include "engine/object/Behaviour.h"

// Marks the zone round a thieves' route that they defend: they open fire while the
// player stands inside it.
class DefensePoint : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DefensePoint, "DefensePoint")

 public:
  // Metres from the point.
  float radius = 1.0f;
};
