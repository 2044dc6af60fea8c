#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawRifleData.h"
#include "engine/object/Object.h"

// The table of RawRifleData rows, in the order they were authored.
class RawRifleDataData : public engine::Object {
 public:
  std::vector<RawRifleData> rawRifleDatas;

  const RawRifleData* Find(GunType type) const;
  // Row i is gun i, so the statistics can be read by index.
  const RawRifleData* At(GunType type) const;
};
