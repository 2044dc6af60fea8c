/*
 * Finds a shirt by comparing the type in each row, not by using the enum as an index.
 */
#include "Scripts/Data/Tables/RawShirtDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawShirtData* RawShirtDataData::Find(ShirtType type) const {
  return TableLookup::First(rawShirtDatas, [type](const RawShirtData& row) { return row.ShirtType == type; });
}
