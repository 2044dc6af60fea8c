#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Car model.
// Numbers are stored and names build keys: never renumber or rename.
#define CARS_VALUES(X) \
  X(Car1, 0) \
  X(Car2, 1) \
  X(Car3, 2) \
  X(Car4, 3) \
  X(Car5, 4) \
  X(Car6, 5) \
  X(Car7, 6) \
  X(Car8, 7) \
  X(Car9, 8) \
  X(Car10, 9) \
  X(Car11, 10) \
  X(Car12, 11) \
  X(Car13, 12) \
  X(Car14, 13)

GAME_ENUM(Cars, std::uint8_t, CARS_VALUES)
#undef CARS_VALUES
