#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawPetData.h"
#include "engine/object/Object.h"

// The table of RawPetData rows, in the order they were authored.
class RawPetDataData : public engine::Object {
 public:
  std::vector<RawPetData> rawPetDatas;

  const RawPetData* Find(PetType type) const;
};
