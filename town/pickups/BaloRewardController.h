#pragma once

#include "engine/object/Behaviour.h"

// A backpack pick-up on the map.
class BaloRewardController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(BaloRewardController, "BaloRewardController")
};
