#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawCarData.h"
#include "engine/object/Object.h"

// The table of RawCarData rows, in the order they were authored.
class RawCarDataData : public engine::Object {
 public:
  std::vector<RawCarData> rawCarDatas;

  const RawCarData* Find(Cars type) const;
};
