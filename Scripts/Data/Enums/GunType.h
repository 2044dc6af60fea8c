#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Gun model.
// Numbers are stored and names build keys: never renumber or rename.
#define GUN_TYPE_VALUES(X) \
  X(Gun1, 0) \
  X(Gun2, 1) \
  X(Gun3, 2) \
  X(Gun4, 3) \
  X(Gun5, 4) \
  X(Gun6, 5) \
  X(Gun7, 6) \
  X(Gun8, 7) \
  X(Gun9, 8) \
  X(Gun10, 9) \
  X(Gun11, 10) \
  X(Gun12, 11) \
  X(Gun13, 12) \
  X(Gun14, 13) \
  X(Gun15, 14) \
  X(Gun16, 15) \
  X(Gun17, 16) \
  X(Gun18, 17) \
  X(Gun19, 18) \
  X(Gun20, 19) \
  X(Gun21, 20) \
  X(Gun22, 21)

GAME_ENUM(GunType, std::uint8_t, GUN_TYPE_VALUES)
#undef GUN_TYPE_VALUES
