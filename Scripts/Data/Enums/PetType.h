#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Pet kind; Default means no pet.
// Numbers are stored and names build keys: never renumber or rename.
#define PET_TYPE_VALUES(X) \
  X(Default, 0) \
  X(CelestialDragon, 1) \
  X(FlamingCrogi, 2) \
  X(NightWindDear, 3) \
  X(UniCornPirazel, 4) \
  X(WickedEmpyreanDragon, 5)

GAME_ENUM(PetType, std::uint8_t, PET_TYPE_VALUES)
#undef PET_TYPE_VALUES
