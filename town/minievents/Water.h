#pragma once

#include "engine/object/Behaviour.h"

// A water puddle of the mini events.
class Water : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Water, "Water")
};
