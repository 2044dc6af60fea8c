#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Giver of a chain quest.
// Numbers are stored and names build keys: never renumber or rename.
#define QUEST_NPC_VALUES(X) \
  X(ScarFaceRyley, 0) \
  X(BlackBeardJack, 1) \
  X(GorgeousZena, 2)

GAME_ENUM(QuestNpc, std::uint8_t, QUEST_NPC_VALUES)
#undef QUEST_NPC_VALUES
