#pragma once

#include "engine/object/Behaviour.h"

// Marks a taxi pickup or destination point with the route it belongs to.
class IDRoute : public engine::Behaviour {
  ENGINE_BEHAVIOUR(IDRoute, "IDRoute")

 public:
  int id = 0;
};
