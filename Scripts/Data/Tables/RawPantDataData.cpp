/*
 * Finds a pair of pants by its stored type, so rows can be reordered freely.
 */
#include "Scripts/Data/Tables/RawPantDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawPantData* RawPantDataData::Find(PantsType type) const {
  return TableLookup::First(rawPantDatas, [type](const RawPantData& row) { return row.PantsType == type; });
}
