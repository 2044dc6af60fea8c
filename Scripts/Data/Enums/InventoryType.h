#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Inventory tab.
// Numbers are stored and names build keys: never renumber or rename.
#define INVENTORY_TYPE_VALUES(X) \
  X(Gun, 0) \
  X(Pet, 1) \
  X(Car, 2)

GAME_ENUM(InventoryType, std::uint8_t, INVENTORY_TYPE_VALUES)
#undef INVENTORY_TYPE_VALUES
