/*
 * Uses the house's enum number as the row index, so reordering the rows changes which house gets
 * which unlock.
 */
#include "Scripts/Data/Tables/RawHouseUnlockData.h"

#include "Scripts/Data/TableLookup.h"

const RawHouseUnlock* RawHouseUnlockData::At(HouseType house) const {
  return TableLookup::At(rawHouseUnlocks, EnumTraits<HouseType>::ToNumber(house));
}
