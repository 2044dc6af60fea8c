/*
 * Finds an animation's price by scanning in table order; the first match wins, otherwise null.
 */
#include "Scripts/Data/Tables/RawAnimationDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawAnimationData* RawAnimationDataData::Find(AnimationType type) const {
  return TableLookup::First(rawAnimationDatas, [type](const RawAnimationData& row) { return row.AnimationType == type; });
}
