#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawTrackMusicData.h"
#include "engine/object/Object.h"

// The table of RawTrackMusicData rows, in the order they were authored.
class RawTrackMusicDataData : public engine::Object {
 public:
  std::vector<RawTrackMusicData> rawTrackMusicDatas;

  bool HasChart(MusicTrack track) const;
  // The song's rows sorted by time; rows of equal time keep their table order.
  std::vector<RawTrackMusicData> GetChart(MusicTrack track) const;
};
