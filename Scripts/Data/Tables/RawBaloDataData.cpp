/*
 * Looks up a backpack's price row by linear search, returning the first match or null.
 */
#include "Scripts/Data/Tables/RawBaloDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawBaloData* RawBaloDataData::Find(BaloType type) const {
  return TableLookup::First(rawBaloDatas, [type](const RawBaloData& row) { return row.BaloType == type; });
}
