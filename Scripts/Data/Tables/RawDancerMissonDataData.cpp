/*
 * Draws shows through a picker the caller passes in, which keeps the no-repeat state outside this
 * const table.
 */
#include "Scripts/Data/Tables/RawDancerMissonDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawDancerMissonData* RawDancerMissonDataData::GetRandom(NoRepeatPicker& picker) const {
  const auto index = picker.Next(rawDancerMissonDatas.size());
  // With no index from the picker there is no row to point at, so the result is null.
  return index ? &rawDancerMissonDatas[*index] : nullptr;
}
