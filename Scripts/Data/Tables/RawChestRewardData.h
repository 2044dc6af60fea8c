#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawChestReward.h"
#include "engine/object/Object.h"

// The table of RawChestReward rows, in the order they were authored.
class RawChestRewardData : public engine::Object {
 public:
  std::vector<RawChestReward> rawChestRewards;

  // One row drawn by weight, or none.
  const RawChestReward* GetRandomReward() const;
};
