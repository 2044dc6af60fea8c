#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// What the player's hands and car are doing.
// Numbers are stored and names build keys: never renumber or rename.
#define PLAYER_STATE_VALUES(X) \
  X(None, 0) \
  X(OnCar, 1) \
  X(HoldGun, 2)

GAME_ENUM(PlayerState, std::uint8_t, PLAYER_STATE_VALUES)
#undef PLAYER_STATE_VALUES
