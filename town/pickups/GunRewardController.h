#pragma once

#include "engine/object/Behaviour.h"

// A gun pick-up on the map.
class GunRewardController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(GunRewardController, "GunRewardController")
};
