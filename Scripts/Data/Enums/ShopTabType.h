#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Skin shop tab.
// Numbers are stored and names build keys: never renumber or rename.
#define SHOP_TAB_TYPE_VALUES(X) \
  X(Shirt, 0) \
  X(Pant, 1) \
  X(Hat, 2) \
  X(Balo, 3) \
  X(Face, 4)

GAME_ENUM(ShopTabType, std::uint8_t, SHOP_TAB_TYPE_VALUES)
#undef SHOP_TAB_TYPE_VALUES
