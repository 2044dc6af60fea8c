/*
 * Looks up a car's row by the enum value it stores, not by its position.
 */
#include "Scripts/Data/Tables/RawCarDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawCarData* RawCarDataData::Find(Cars type) const {
  return TableLookup::First(rawCarDatas, [type](const RawCarData& row) { return row.Cars == type; });
}
