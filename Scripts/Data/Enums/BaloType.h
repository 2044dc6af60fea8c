#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Backpack model; Default shows nothing.
// Numbers are stored and names build keys: never renumber or rename.
#define BALO_TYPE_VALUES(X) \
  X(Default, 0) \
  X(Baby, 1) \
  X(BunnyBackpack, 2) \
  X(BunnyCrowd, 3) \
  X(CosmicCape, 4) \
  X(HugeBear, 5) \
  X(MilkyBackpack, 6) \
  X(MinibarBackpack, 7) \
  X(MysticFlame, 8) \
  X(MysticWave, 9) \
  X(NeonCoat, 10) \
  X(PinkChainsaw, 11) \
  X(Pouch, 12) \
  X(RGBKeyboard, 13) \
  X(TripleSword, 14) \
  X(Unicorn, 15) \
  X(Bluefly, 16) \
  X(MoneyBag, 17) \
  X(MoneyPouch, 18) \
  X(Shotgun, 19) \
  X(SideGun, 20)

GAME_ENUM(BaloType, std::uint8_t, BALO_TYPE_VALUES)
#undef BALO_TYPE_VALUES
