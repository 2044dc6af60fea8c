#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawRewardInterData.h"
#include "engine/object/Object.h"

// The table of RawRewardInterData rows, in the order they were authored.
class RawRewardInterDataData : public engine::Object {
 public:
  std::vector<RawRewardInterData> rawRewardInterDatas;

  const RawRewardInterData* At(int slot) const;
};
