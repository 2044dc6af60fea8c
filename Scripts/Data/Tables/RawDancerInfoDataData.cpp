/*
 * Narrows the songs to those with at least one chart row before drawing, so a song without a chart
 * is not picked.
 */
#include "Scripts/Data/Tables/RawDancerInfoDataData.h"

#include "Scripts/Data/TableLookup.h"

const RawDancerInfoData* RawDancerInfoDataData::GetRandomWithChart(const RawTrackMusicDataData& charts) const {
  return TableLookup::Uniform(TableLookup::All(
      rawDancerInfoDatas, [&charts](const RawDancerInfoData& row) { return charts.HasChart(row.MusicTrack); }));
}
