#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Goal of a chain quest.
// Numbers are stored and names build keys: never renumber or rename.
#define QUEST_TYPE_VALUES(X) \
  X(open_chest, 0) \
  X(collect_cash, 1) \
  X(complete_specific_job, 2) \
  X(complete_job, 3) \
  X(remove_garbages, 4) \
  X(dance, 5) \
  X(add_contact, 6)

GAME_ENUM(QuestType, std::uint8_t, QUEST_TYPE_VALUES)
#undef QUEST_TYPE_VALUES
