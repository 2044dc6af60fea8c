/*
 * Finds a face accessory by the type stored in its row, so table order need not follow the enum.
 */
#include "Scripts/Data/Tables/RawFaceDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawFaceData* RawFaceDataData::Find(FaceType type) const {
  return TableLookup::First(rawFaceDatas, [type](const RawFaceData& row) { return row.FaceType == type; });
}
