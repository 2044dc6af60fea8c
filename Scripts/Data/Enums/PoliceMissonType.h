#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Place of a police mission.
// Numbers are stored and names build keys: never renumber or rename.
#define POLICE_MISSON_TYPE_VALUES(X) \
  X(Bank, 0) \
  X(GloceryStore, 1) \
  X(School, 2) \
  X(Airport, 3) \
  X(SunbathingArea, 4)

GAME_ENUM(PoliceMissonType, std::uint8_t, POLICE_MISSON_TYPE_VALUES)
#undef POLICE_MISSON_TYPE_VALUES
