#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// How a townsperson behaves: walks a route, looks for a fight, or stands about.
#define AI_TYPE_VALUES(X) \
  X(Moving, 0) \
  X(Shooting, 1) \
  X(Stay, 2)

GAME_ENUM(AIType, std::int32_t, AI_TYPE_VALUES)
#undef AI_TYPE_VALUES
