#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Hair or hat model.
// Numbers are stored and names build keys: never renumber or rename.
#define HAT_TYPE_VALUES(X) \
  X(Default, 0) \
  X(HairBlackWhite, 1) \
  X(HairFire, 2) \
  X(HairPink, 3) \
  X(HairRainbow, 4) \
  X(HairSmoke, 5) \
  X(HairGangstaBlackWhite, 6) \
  X(HairNoodleBlack, 7) \
  X(HairPonytailPurple, 8)

GAME_ENUM(HatType, std::uint8_t, HAT_TYPE_VALUES)
#undef HAT_TYPE_VALUES
