#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// The event ids a behaviour registers its transitions under. Nothing sends
// them: behaviours switch states directly.
#define FSM_TRANSTION_VALUES(X) \
  X(ToAttack, 0) \
  X(ToIdle, 1) \
  X(ToMove, 2) \
  X(ToDie, 3) \
  X(ToMoveToPlayer, 4) \
  X(ToMoveToPlayerDance, 5) \
  X(ToFlee, 6) \
  X(ToFind, 7) \
  X(ToHangOut, 8) \
  X(ToPause, 9)

GAME_ENUM(FSMTranstion, std::int32_t, FSM_TRANSTION_VALUES)
#undef FSM_TRANSTION_VALUES
