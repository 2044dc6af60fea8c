#pragma once

#include "town/minievents/Cleanable.h"

// A snow pile of the mini events.
class Snow : public Cleanable {
  ENGINE_BEHAVIOUR(Snow, "Snow")
};
