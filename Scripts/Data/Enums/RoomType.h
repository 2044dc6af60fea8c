#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Room of a house piece.
// Numbers are stored and names build keys: never renumber or rename.
#define ROOM_TYPE_VALUES(X) \
  X(Floor_1_Entrance, 0) \
  X(Floor_1_Kitchen, 1) \
  X(Floor_1_LivingRoom, 2) \
  X(Floor_1_Garage, 3) \
  X(Floor_1_Bathroom, 4) \
  X(Floor_1_Backyard, 5) \
  X(Floor_2_Entrance, 6) \
  X(Floor_2_Bedroom, 7) \
  X(Floor_2_Bathroom, 8) \
  X(Floor_2_CommonRoom, 9) \
  X(Floor_1_MainRoom, 10) \
  X(Floor_1_SideRoom_1, 11) \
  X(Floor_1_SideRoom_2, 12) \
  X(Floor_2_Base, 13) \
  X(Floor_2_Room_1, 14) \
  X(Floor_2_Room_2, 15) \
  X(Floor_2_Room_3, 16) \
  X(Floor_2_Room_4, 17) \
  X(Floor_3, 18)

GAME_ENUM(RoomType, std::uint8_t, ROOM_TYPE_VALUES)
#undef ROOM_TYPE_VALUES
