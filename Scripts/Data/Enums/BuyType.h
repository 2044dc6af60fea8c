#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// How a shop row is paid; 3 is not sold, a row with it stays locked.
// Numbers are stored and names build keys: never renumber or rename.
#define BUY_TYPE_VALUES(X) \
  X(Free, 0) \
  X(Dolla, 1) \
  X(Video, 2) \
  X(Gem, 4)

GAME_ENUM(BuyType, std::uint8_t, BUY_TYPE_VALUES)
#undef BUY_TYPE_VALUES
