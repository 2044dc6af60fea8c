#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Background music kind; Menu plays the menu clip, every other kind the first gameplay clip.
#define BG_SOUND_TYPE_VALUES(X) \
  X(Menu, 0) \
  X(Arcade, 1) \
  X(CarAuto, 2) \
  X(CLUB, 3)

GAME_ENUM(BGSoundType, std::int32_t, BG_SOUND_TYPE_VALUES)
#undef BG_SOUND_TYPE_VALUES
