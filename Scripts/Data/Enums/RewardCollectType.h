#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// What a chest or litter reward pays.
// Numbers are stored and names build keys: never renumber or rename.
#define REWARD_COLLECT_TYPE_VALUES(X) \
  X(Diamond, 0) \
  X(Cash, 1) \
  X(Both, 2)

GAME_ENUM(RewardCollectType, std::uint8_t, REWARD_COLLECT_TYPE_VALUES)
#undef REWARD_COLLECT_TYPE_VALUES
