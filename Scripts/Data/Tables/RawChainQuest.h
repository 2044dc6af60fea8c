/*
 * Plain row that joins a goal (quest type, job and target count) to the reward and quest NPC that
 * go with it.
 */
#pragma once

#include <string>

#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Enums/QuestNpc.h"
#include "Scripts/Data/Enums/QuestType.h"
#include "Scripts/Data/Enums/RewardType.h"

// One step of a chain quest.
class RawChainQuest {
 public:
  int QuestId = 0;
  ::QuestType QuestType{};
  ::JobType JobType{};
  std::string QuestDescription;
  int TargetQty = 0;
  ::RewardType RewardType{};
  int RewardQuantity = 0;
  ::QuestNpc QuestNpc{};
};
