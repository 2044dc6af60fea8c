#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawDriverMissonData.h"
#include "engine/object/Object.h"

// The table of RawDriverMissonData rows, in the order they were authored.
class RawDriverMissonDataData : public engine::Object {
 public:
  std::vector<RawDriverMissonData> rawDriverMissonDatas;

  // One of the rows of the route, at random; none when the route has none.
  const RawDriverMissonData* GetRandomForRoute(int routeId) const;
};
