#pragma once

#include <vector>

#include "Scripts/Data/NoRepeatPicker.h"
#include "Scripts/Data/Tables/RawDancerMissonData.h"
#include "engine/object/Object.h"

// The table of RawDancerMissonData rows, in the order they were authored.
class RawDancerMissonDataData : public engine::Object {
 public:
  std::vector<RawDancerMissonData> rawDancerMissonDatas;

  // Every row once, in random order, before any row repeats.
  const RawDancerMissonData* GetRandom(NoRepeatPicker& picker) const;
};
