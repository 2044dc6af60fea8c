#pragma once

#include "engine/object/Behaviour.h"

// A snow pile of the mini events.
class Snow : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Snow, "Snow")
};
