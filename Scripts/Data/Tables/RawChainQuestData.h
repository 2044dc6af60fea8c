#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawChainQuest.h"
#include "engine/object/Object.h"

// The table of RawChainQuest rows, in the order they were authored.
class RawChainQuestData : public engine::Object {
 public:
  std::vector<RawChainQuest> rawChainQuests;
};
