#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Avatar body.
// Numbers are stored and names build keys: never renumber or rename.
#define AVATAR_TYPE_VALUES(X) \
  X(Male, 0) \
  X(Female, 1)

GAME_ENUM(AvatarType, std::int32_t, AVATAR_TYPE_VALUES)
#undef AVATAR_TYPE_VALUES
