#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Job; None means no job.
// Numbers are stored and names build keys: never renumber or rename.
#define JOB_TYPE_VALUES(X) \
  X(None, 0) \
  X(Police, 1) \
  X(Driver, 2) \
  X(Cashier, 3) \
  X(Dancer, 4) \
  X(PetWalking, 5)

GAME_ENUM(JobType, std::uint8_t, JOB_TYPE_VALUES)
#undef JOB_TYPE_VALUES
