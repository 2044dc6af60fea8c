#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// What the camera rig follows and how: the walking avatar, its eyes, the car it
// drives, or the inside of its home.
#define CAM_TYPE_VALUES(X) \
  X(third_person, 0) \
  X(first_person, 1) \
  X(Car, 2) \
  X(Home, 3)

GAME_ENUM(CamType, std::uint8_t, CAM_TYPE_VALUES)
#undef CAM_TYPE_VALUES
