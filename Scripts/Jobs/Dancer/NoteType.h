#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// The rhythm lane of a note; lanes are always handled in this order.
#define NOTE_TYPE_VALUES(X) \
  X(Left, 0) \
  X(Right, 1) \
  X(Up, 2) \
  X(Down, 3)

GAME_ENUM(NoteType, std::int32_t, NOTE_TYPE_VALUES)
#undef NOTE_TYPE_VALUES
