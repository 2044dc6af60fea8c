#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Cashier-job shop.
// Numbers are stored and names build keys: never renumber or rename.
#define SHOP_TYPE_VALUES(X) \
  X(GroceryStore, 0) \
  X(IcecreamShop, 1)

GAME_ENUM(ShopType, std::uint8_t, SHOP_TYPE_VALUES)
#undef SHOP_TYPE_VALUES
