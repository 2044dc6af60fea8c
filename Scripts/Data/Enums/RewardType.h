#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Currency of a reward row.
// Numbers are stored and names build keys: never renumber or rename.
#define REWARD_TYPE_VALUES(X) \
  X(Cash, 0) \
  X(Diamond, 1)

GAME_ENUM(RewardType, std::uint8_t, REWARD_TYPE_VALUES)
#undef REWARD_TYPE_VALUES
