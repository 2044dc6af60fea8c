#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawPoliceMissonData.h"
#include "engine/object/Object.h"

// The table of RawPoliceMissonData rows, in the order they were authored.
class RawPoliceMissonDataData : public engine::Object {
 public:
  std::vector<RawPoliceMissonData> rawPoliceMissonDatas;

  const RawPoliceMissonData* GetRandom() const;
};
