#pragma once

#include <map>

#include "Scripts/Data/Enums/PetType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

class RawPetDataData;

// The world scale of each pet, taken from the pet price table on first use.
class PetScaleData : public engine::Object {
 public:
  const RawPetDataData* rawPetDataData = nullptr;
  std::map<::PetType, engine::Vector3> scaleDictionary;

  // The pet's scale, or (1, 1, 1) for a pet without a row.
  engine::Vector3 GetScale(::PetType petType);
  void InitializeDictionary();

 private:
  bool initialized_ = false;
};
