#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// House.
// Numbers are stored and names build keys: never renumber or rename.
#define HOUSE_TYPE_VALUES(X) \
  X(House1, 0) \
  X(House2, 1)

GAME_ENUM(HouseType, std::uint8_t, HOUSE_TYPE_VALUES)
#undef HOUSE_TYPE_VALUES
