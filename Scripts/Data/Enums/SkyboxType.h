#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Time-of-day sky.
// Numbers are stored and names build keys: never renumber or rename.
#define SKYBOX_TYPE_VALUES(X) \
  X(Day, 0) \
  X(Afternoon, 1) \
  X(Night, 2)

GAME_ENUM(SkyboxType, std::uint8_t, SKYBOX_TYPE_VALUES)
#undef SKYBOX_TYPE_VALUES
