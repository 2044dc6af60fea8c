#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Shirt material.
// Numbers are stored and names build keys: never renumber or rename.
#define SHIRT_TYPE_VALUES(X) \
  X(Default, 0) \
  X(BlueFlyShirt, 1) \
  X(ColorfulShirt, 2) \
  X(RainbowShirt, 3) \
  X(SailorShirt, 4) \
  X(TankTop, 5) \
  X(GalaxySweeter, 6) \
  X(BunnyPajamas, 7) \
  X(FireAndIce, 8) \
  X(MasterBaiter, 9) \
  X(GirlDefault, 10) \
  X(ThiefShirt1, 11) \
  X(ThiefShirt2, 12) \
  X(ThiefGirlShirt1, 13)

GAME_ENUM(ShirtType, std::uint8_t, SHIRT_TYPE_VALUES)
#undef SHIRT_TYPE_VALUES
