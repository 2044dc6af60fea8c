#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawAnimationData.h"
#include "engine/object/Object.h"

// The table of RawAnimationData rows, in the order they were authored.
class RawAnimationDataData : public engine::Object {
 public:
  std::vector<RawAnimationData> rawAnimationDatas;

  const RawAnimationData* Find(AnimationType type) const;
};
