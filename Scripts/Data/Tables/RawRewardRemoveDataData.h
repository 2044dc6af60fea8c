#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawRewardRemoveData.h"
#include "engine/object/Object.h"

// The table of RawRewardRemoveData rows, in the order they were authored.
class RawRewardRemoveDataData : public engine::Object {
 public:
  std::vector<RawRewardRemoveData> rawRewardRemoveDatas;

  const RawRewardRemoveData* At(int slot) const;
};
