#pragma once

#include "town/minievents/Cleanable.h"

// A water puddle of the mini events.
class Water : public Cleanable {
  ENGINE_BEHAVIOUR(Water, "Water")
};
