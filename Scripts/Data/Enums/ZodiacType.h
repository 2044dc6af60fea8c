#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Zodiac sign.
// Numbers are stored and names build keys: never renumber or rename.
#define ZODIAC_TYPE_VALUES(X) \
  X(Aries, 0) \
  X(Taurus, 1) \
  X(Gemini, 2) \
  X(Cancer, 3) \
  X(Leo, 4) \
  X(Virgo, 5) \
  X(Libra, 6) \
  X(Scorpio, 7) \
  X(Sagittarius, 8) \
  X(Capricorn, 9) \
  X(Aquarius, 10) \
  X(Pisces, 11)

GAME_ENUM(ZodiacType, std::uint8_t, ZODIAC_TYPE_VALUES)
#undef ZODIAC_TYPE_VALUES
