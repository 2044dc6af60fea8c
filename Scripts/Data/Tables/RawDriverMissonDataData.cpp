/*
 * Narrows the table to one route before drawing; id is compared with the route number, so several
 * rows may share it.
 */
#include "Scripts/Data/Tables/RawDriverMissonDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawDriverMissonData* RawDriverMissonDataData::GetRandomForRoute(int routeId) const {
  return TableLookup::Uniform(
      TableLookup::All(rawDriverMissonDatas, [routeId](const RawDriverMissonData& row) { return row.id == routeId; }));
}
