/*
 * Lists the one-shot sounds from which GAME_ENUM makes the enum that keys SoundManager's effect
 * clips.
 */
#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// One-shot sound effect.
#define MUSIC_SOUND_TYPE_VALUES(X) \
  X(click, 0) \
  X(success, 1) \
  X(fail, 2) \
  X(clean, 3) \
  X(chest, 4) \
  X(money, 5) \
  X(Jump, 6)

GAME_ENUM(MusicSoundType, std::int32_t, MUSIC_SOUND_TYPE_VALUES)
#undef MUSIC_SOUND_TYPE_VALUES
