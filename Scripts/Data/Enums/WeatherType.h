#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Weather.
// Numbers are stored and names build keys: never renumber or rename.
#define WEATHER_TYPE_VALUES(X) \
  X(Sun, 0) \
  X(Rain, 1) \
  X(Snow, 2)

GAME_ENUM(WeatherType, std::uint8_t, WEATHER_TYPE_VALUES)
#undef WEATHER_TYPE_VALUES
