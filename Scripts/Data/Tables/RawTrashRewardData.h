#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawTrashReward.h"
#include "engine/object/Object.h"

// The table of RawTrashReward rows, in the order they were authored.
class RawTrashRewardData : public engine::Object {
 public:
  std::vector<RawTrashReward> rawTrashRewards;

  // One row drawn by weight, or none; the result is logged.
  const RawTrashReward* GetRandomReward() const;
};
