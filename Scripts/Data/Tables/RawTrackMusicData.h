#pragma once

#include "Scripts/Data/Enums/MusicTrack.h"

// One moment of a song's chart: the note length on each lane (0 or less: no note).
class RawTrackMusicData {
 public:
  ::MusicTrack MusicTrack{};
  float Time = 0.0f;
  float Left = 0.0f;
  float Right = 0.0f;
  float Up = 0.0f;
  float Down = 0.0f;
  int NoteId = 0;
};
