/*
 * Offers two routes to a gun's row: Find compares the stored type, while At uses the enum number
 * as the row index. They agree only while the rows follow the enum's numbering.
 */
#include "Scripts/Data/Tables/RawRifleDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawRifleData* RawRifleDataData::Find(GunType type) const {
  return TableLookup::First(rawRifleDatas, [type](const RawRifleData& row) { return row.GunType == type; });
}

const RawRifleData* RawRifleDataData::At(GunType type) const {
  return TableLookup::At(rawRifleDatas, EnumTraits<GunType>::ToNumber(type));
}
