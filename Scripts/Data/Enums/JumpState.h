#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// The player's jump.
// Numbers are stored and names build keys: never renumber or rename.
#define JUMP_STATE_VALUES(X) \
  X(Single, 0) \
  X(Double, 1)

GAME_ENUM(JumpState, std::uint8_t, JUMP_STATE_VALUES)
#undef JUMP_STATE_VALUES
