#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// The state ids shared by every townsperson's state machine.
#define AI_STATE_VALUES(X) \
  X(Idle, 0) \
  X(Move, 1) \
  X(Attack, 2) \
  X(Die, 3) \
  X(MoveToPlayer, 4) \
  X(MoveToPlayerDance, 5) \
  X(Flee, 6) \
  X(Find, 7) \
  X(HangOut, 8) \
  X(Pause, 9)

GAME_ENUM(AiState, std::int32_t, AI_STATE_VALUES)
#undef AI_STATE_VALUES
