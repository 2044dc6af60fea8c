/*
 * Finds a pet's row, with both price and scale, by comparing the stored pet type.
 */
#include "Scripts/Data/Tables/RawPetDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawPetData* RawPetDataData::Find(PetType type) const {
  return TableLookup::First(rawPetDatas, [type](const RawPetData& row) { return row.PetType == type; });
}
