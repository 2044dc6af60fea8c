#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Judgement of one rhythm note; its number is its points.
// Numbers are stored and names build keys: never renumber or rename.
#define DANCE_HIT_TYPE_VALUES(X) \
  X(Miss, 0) \
  X(Bad, 1) \
  X(Good, 2) \
  X(Perfect, 3)

GAME_ENUM(DanceHitType, std::int32_t, DANCE_HIT_TYPE_VALUES)
#undef DANCE_HIT_TYPE_VALUES
