#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawCashierMissonData.h"
#include "engine/object/Object.h"

// The table of RawCashierMissonData rows, in the order they were authored.
class RawCashierMissonDataData : public engine::Object {
 public:
  std::vector<RawCashierMissonData> rawCashierMissonDatas;

  const RawCashierMissonData* GetRandom() const;
};
