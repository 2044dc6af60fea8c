#pragma once

#include "Scripts/Data/Enums/RewardCollectType.h"

// A treasure chest reward and its weight.
class RawChestReward {
 public:
  int id = 0;
  ::RewardCollectType RewardCollectType{};
  int Cash = 0;
  int Diamond = 0;
  int Rate = 0;
};
