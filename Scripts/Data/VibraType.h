/*
 * Declares the haptic presets from a single macro list, which GAME_ENUM expands into the enum.
 */
#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Haptic preset.
#define VIBRA_TYPE_VALUES(X) \
  X(all, 0) \
  X(win, 1)

GAME_ENUM(VibraType, std::int32_t, VIBRA_TYPE_VALUES)
#undef VIBRA_TYPE_VALUES
