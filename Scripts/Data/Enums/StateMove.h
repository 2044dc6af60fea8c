#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// The player's movement.
// Numbers are stored and names build keys: never renumber or rename.
#define STATE_MOVE_VALUES(X) \
  X(Move, 0) \
  X(Move_Up, 1) \
  X(Jump, 2) \
  X(ClimbRongRoc, 3) \
  X(Move_Down, 4)

GAME_ENUM(StateMove, std::uint8_t, STATE_MOVE_VALUES)
#undef STATE_MOVE_VALUES
