#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawDancerInfoData.h"
#include "Scripts/Data/Tables/RawTrackMusicDataData.h"
#include "engine/object/Object.h"

// The table of RawDancerInfoData rows, in the order they were authored.
class RawDancerInfoDataData : public engine::Object {
 public:
  std::vector<RawDancerInfoData> rawDancerInfoDatas;

  // One of the songs that have a chart, at random.
  const RawDancerInfoData* GetRandomWithChart(const RawTrackMusicDataData& charts) const;
};
