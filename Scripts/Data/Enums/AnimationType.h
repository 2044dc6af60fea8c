#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Animation blend value and emote.
// Numbers are stored and names build keys: never renumber or rename.
#define ANIMATION_TYPE_VALUES(X) \
  X(Run, 0) \
  X(Sneak, 1) \
  X(Backflip, 2) \
  X(Boxing, 3) \
  X(Cheering, 4) \
  X(Cheering2, 5) \
  X(Clapping, 6) \
  X(Crawl, 7) \
  X(Dance1, 8) \
  X(Dance2, 9) \
  X(Dance3, 10) \
  X(Dance4, 11) \
  X(Dance5, 12) \
  X(Dance6, 13) \
  X(Dance7, 14) \
  X(Dance8, 15) \
  X(Dance9, 16) \
  X(Dance10, 17) \
  X(Dance11, 18) \
  X(Dance12, 19) \
  X(JumpingJack, 20) \
  X(Jumping, 21) \
  X(Lie, 22) \
  X(Sit, 23) \
  X(Situp, 24) \
  X(HoldGun, 25)

GAME_ENUM(AnimationType, std::uint8_t, ANIMATION_TYPE_VALUES)
#undef ANIMATION_TYPE_VALUES
