/*
 * Treats the charts of all songs as one flat table: a song has a chart when at least one row names
 * it, and its chart is a sorted copy of those rows.
 */
#include "Scripts/Data/Tables/RawTrackMusicDataData.h"

#include <algorithm>

#include "Scripts/Data/TableLookup.h"

bool RawTrackMusicDataData::HasChart(MusicTrack track) const {
  return TableLookup::First(rawTrackMusicDatas, [track](const RawTrackMusicData& row) { return row.MusicTrack == track; });
}

std::vector<RawTrackMusicData> RawTrackMusicDataData::GetChart(MusicTrack track) const {
  std::vector<RawTrackMusicData> chart;
  for (const RawTrackMusicData& row : rawTrackMusicDatas) {
    if (row.MusicTrack == track) chart.push_back(row);
  }
  // Rows at times 2.0, 1.0 and 1.0 come out with the two at 1.0 first, in table order; a plain
  // sort could swap them.
  std::stable_sort(chart.begin(), chart.end(),
                   [](const RawTrackMusicData& a, const RawTrackMusicData& b) { return a.Time < b.Time; });
  return chart;
}
