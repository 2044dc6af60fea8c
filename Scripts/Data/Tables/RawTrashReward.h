#pragma once

#include "Scripts/Data/Enums/RewardCollectType.h"

// A litter, snow or water reward and its weight.
class RawTrashReward {
 public:
  int id = 0;
  ::RewardCollectType RewardCollectType{};
  int Q = 0;
  int Rate = 0;
};
