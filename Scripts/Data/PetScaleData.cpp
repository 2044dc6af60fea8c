/*
 * Turns the rows of the raw pet table into a lookup by pet type, built on the first GetScale call.
 */
#include "Scripts/Data/PetScaleData.h"

#include "Scripts/Data/Tables/RawPetDataData.h"
#include "engine/log/Log.h"

engine::Vector3 PetScaleData::GetScale(::PetType petType) {
  if (!initialized_) InitializeDictionary();
  const auto it = scaleDictionary.find(petType);
  return it == scaleDictionary.end() ? engine::Vector3::One() : it->second;
}

void PetScaleData::InitializeDictionary() {
  // Set before the table check, so without a table GetScale warns once and then keeps returning
  // (1, 1, 1) without retrying.
  initialized_ = true;
  scaleDictionary.clear();
  if (!rawPetDataData) {
    engine::Log::Warning("rawPetDataData or rawPetDatas is null. Cannot initialize scaleDictionary.");
    return;
  }
  for (const RawPetData& row : rawPetDataData->rawPetDatas) {
    // A later row for the same pet replaces the earlier one.
    scaleDictionary.insert_or_assign(row.PetType, engine::Vector3(row.x, row.y, row.z));
  }
}
