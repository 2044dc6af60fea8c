#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawPantData.h"
#include "engine/object/Object.h"

// The table of RawPantData rows, in the order they were authored.
class RawPantDataData : public engine::Object {
 public:
  std::vector<RawPantData> rawPantDatas;

  const RawPantData* Find(PantsType type) const;
};
