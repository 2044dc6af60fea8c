#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Face accessory; Default shows nothing.
// Numbers are stored and names build keys: never renumber or rename.
#define FACE_TYPE_VALUES(X) \
  X(Default, 0) \
  X(BulgingEyes, 1) \
  X(CutePink, 2) \
  X(Luxury, 3) \
  X(Purple, 4) \
  X(Red, 5) \
  X(RedStar, 6) \
  X(MaskBlack, 7) \
  X(MaskLuxury, 8)

GAME_ENUM(FaceType, std::uint8_t, FACE_TYPE_VALUES)
#undef FACE_TYPE_VALUES
