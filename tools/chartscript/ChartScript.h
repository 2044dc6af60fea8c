#pragma once

// tools/chartscript: writes a town script that plays a song on the dance
// screen as a player would, its lane presses and releases following the
// song's chart; or one that presses only where no note is in reach, so every
// note is missed. It reads the content as the game does and runs nothing.

#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawTrackMusicData.h"

// The script lines for one song's chart, timed in whole frames from the frame
// the show starts (a `wait` for DanceJobStartedEvent, its first line).
class ChartScript {
 public:
  enum class Play { FollowTheChart, MissEveryNote };

  ChartScript(std::vector<RawTrackMusicData> chart, int framesPerSecond)
      : chart_(std::move(chart)), fps_(framesPerSecond) {}

  std::vector<std::string> Lines(Play play, float songSeconds) const;

 private:
  struct Touch {
    int frame;
    bool press;
    std::string lane;
  };

  std::vector<Touch> FollowTheChart() const;
  std::vector<Touch> MissEveryNote() const;
  int FrameOf(float seconds) const;

  std::vector<RawTrackMusicData> chart_;
  int fps_;
};
