#pragma once

#include "Scripts/Data/Enums/RewardType.h"

// One rung of the idle offer's reward ladder.
class RawRewardInterData {
 public:
  int id = 0;
  ::RewardType RewardType{};
  int Gem = 0;
  int Dolla = 0;
};
