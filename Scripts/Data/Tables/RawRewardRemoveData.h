#pragma once

#include "Scripts/Data/Enums/RewardType.h"

// One rung of the advert ladder.
class RawRewardRemoveData {
 public:
  int id = 0;
  ::RewardType RewardType{};
  int Gem = 0;
  int Dolla = 0;
};
