#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Dance stage place.
// Numbers are stored and names build keys: never renumber or rename.
#define DANCE_STAGE_VALUES(X) \
  X(Arcade, 0) \
  X(Club, 1) \
  X(School, 2) \
  X(SunbathingArea, 3) \
  X(CampingArea, 4)

GAME_ENUM(DanceStage, std::uint8_t, DANCE_STAGE_VALUES)
#undef DANCE_STAGE_VALUES
