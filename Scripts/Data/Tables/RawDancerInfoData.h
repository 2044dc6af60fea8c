#pragma once

#include <string>

#include "Scripts/Data/Enums/MusicTrack.h"

// A song: its author line, best score and length.
class RawDancerInfoData {
 public:
  ::MusicTrack MusicTrack{};
  std::string TrackInfo;
  int MaxScore = 0;
  float trackDuration = 0.0f;
};
