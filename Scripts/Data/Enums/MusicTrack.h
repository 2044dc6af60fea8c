#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Dance song.
// Numbers are stored and names build keys: never renumber or rename.
#define MUSIC_TRACK_VALUES(X) \
  X(BreakIt, 0)

GAME_ENUM(MusicTrack, std::uint8_t, MUSIC_TRACK_VALUES)
#undef MUSIC_TRACK_VALUES
