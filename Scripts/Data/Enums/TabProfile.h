#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Profile screen tab.
// Numbers are stored and names build keys: never renumber or rename.
#define TAB_PROFILE_VALUES(X) \
  X(Profile, 0) \
  X(Flag, 1) \
  X(Zodiac, 2)

GAME_ENUM(TabProfile, std::uint8_t, TAB_PROFILE_VALUES)
#undef TAB_PROFILE_VALUES
