#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawHatData.h"
#include "engine/object/Object.h"

// The table of RawHatData rows, in the order they were authored.
class RawHatDataData : public engine::Object {
 public:
  std::vector<RawHatData> rawHatDatas;

  const RawHatData* Find(HatType type) const;
};
