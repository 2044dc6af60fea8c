/*
 * Defines the one-byte ProdType enum and its name table from a single value list.
 */
#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Cashier-job product.
// Numbers are stored and names build keys: never renumber or rename.
#define PROD_TYPE_VALUES(X) \
  X(bathroom_ducky, 0) \
  X(bathroom_plant, 1) \
  X(bathroom_towel_blue, 2) \
  X(bathroom_towel_pink, 3) \
  X(food_carrot, 4) \
  X(food_cheese, 5) \
  X(food_ham, 6) \
  X(food_steak, 7) \
  X(kitchen_mug_blue, 8) \
  X(kitchen_pan, 9) \
  X(kitchen_spoon, 10) \
  X(picnic_drink_can, 11) \
  X(picnic_jam, 12) \
  X(picnic_pillow_large_blue, 13) \
  X(bathroom_container_bathroom_D_pink, 14) \
  X(baked_bread, 15) \
  X(picnic_wine_bottle, 16) \
  X(picnic_fork, 17) \
  X(kitchen_oven_glove, 18) \
  X(baked_cookie, 19) \
  X(baked_donut_pink, 20) \
  X(baked_cupcake, 21)

// Expands the list twice, for enumerators and for names, so the list must still be defined here.
// EnumTraits matches these spellings exactly, including their case.
GAME_ENUM(ProdType, std::uint8_t, PROD_TYPE_VALUES)
#undef PROD_TYPE_VALUES
