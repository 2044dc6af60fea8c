#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawHouseUnlock.h"
#include "engine/object/Object.h"

// The table of RawHouseUnlock rows, in the order they were authored.
class RawHouseUnlockData : public engine::Object {
 public:
  std::vector<RawHouseUnlock> rawHouseUnlocks;

  // Row i is house i.
  const RawHouseUnlock* At(HouseType house) const;
};
