#pragma once

#include "engine/object/Behaviour.h"

// A face accessory pick-up on the map.
class FaceRewardController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(FaceRewardController, "FaceRewardController")
};
