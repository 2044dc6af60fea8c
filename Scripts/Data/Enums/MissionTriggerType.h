#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// What a taxi mission trigger marks.
// Numbers are stored and names build keys: never renumber or rename.
#define MISSION_TRIGGER_TYPE_VALUES(X) \
  X(Pickup, 0) \
  X(Destination, 1)

GAME_ENUM(MissionTriggerType, std::int32_t, MISSION_TRIGGER_TYPE_VALUES)
#undef MISSION_TRIGGER_TYPE_VALUES
