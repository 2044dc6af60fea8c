#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Pants material.
// Numbers are stored and names build keys: never renumber or rename.
#define PANTS_TYPE_VALUES(X) \
  X(Default, 0) \
  X(JeanScratch, 1) \
  X(PantPink, 2) \
  X(ColorfulShorts, 3) \
  X(JeanBlueShort, 4) \
  X(SkirtRed, 5) \
  X(GalaxySweeter, 6) \
  X(BunnyPajamas, 7) \
  X(FireAndIce, 8) \
  X(MasterBaiter, 9) \
  X(GirlDefault, 10) \
  X(ThiefPant1, 11) \
  X(ThiefPant2, 12) \
  X(ThiefGirlPant1, 13)

GAME_ENUM(PantsType, std::uint8_t, PANTS_TYPE_VALUES)
#undef PANTS_TYPE_VALUES
