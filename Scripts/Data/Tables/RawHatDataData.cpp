/*
 * Matches hats on the enum value stored in the row, whatever the row's position.
 */
#include "Scripts/Data/Tables/RawHatDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawHatData* RawHatDataData::Find(HatType type) const {
  return TableLookup::First(rawHatDatas, [type](const RawHatData& row) { return row.HatType == type; });
}
