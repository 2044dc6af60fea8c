#pragma once

#include "engine/object/Behaviour.h"

// A pet pick-up on the map.
class PetRewardController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PetRewardController, "PetRewardController")
};
