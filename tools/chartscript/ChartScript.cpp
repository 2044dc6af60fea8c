#include "tools/chartscript/ChartScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "scenes/DanceScreenPrefab.h"

namespace {

// A tap's finger stays down this many frames.
constexpr int kTapFrames = 3;
// A hold is let go this long after it has been held through.
constexpr float kHoldSpare = 0.1f;
// A miss press lands this long after its note appears: well above every zone.
constexpr float kMissPressAfter = 0.5f;

struct Note {
  float time;
  NoteType lane;
  float length;
};

std::vector<Note> NotesOf(const std::vector<RawTrackMusicData>& chart) {
  std::vector<Note> notes;
  for (const RawTrackMusicData& row : chart) {
    const std::pair<NoteType, float> lanes[] = {
        {NoteType::Left, row.Left}, {NoteType::Right, row.Right}, {NoteType::Up, row.Up}, {NoteType::Down, row.Down}};
    for (const auto& [lane, length] : lanes)
      if (length > 0.0f) notes.push_back({row.Time, lane, length});
  }
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.time < b.time; });
  return notes;
}

std::string Button(NoteType lane) { return DanceScreenPrefab::kLanePrefix + EnumName(lane); }

// Whether some note of the lane lies in a zone at this time of the song.
bool LaneBusy(const std::vector<Note>& notes, NoteType lane, float at) {
  const float enters = DanceLanes::SecondsTo(DanceLanes::BadTop());
  const float leaves = DanceLanes::SecondsTo(DanceLanes::kPerfectBottom);
  return std::any_of(notes.begin(), notes.end(), [&](const Note& note) {
    return note.lane == lane && at >= note.time + enters - 0.05f && at <= note.time + leaves + 0.05f;
  });
}

}  // namespace

int ChartScript::FrameOf(float seconds) const {
  return static_cast<int>(std::lround(seconds * static_cast<float>(fps_)));
}

std::vector<ChartScript::Touch> ChartScript::FollowTheChart() const {
  const std::vector<Note> notes = NotesOf(chart_);
  std::map<std::string, int> nextPress;  // a lane's release never comes after its next press
  std::vector<Touch> touches;
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
    const std::string lane = Button(it->lane);
    const int press = FrameOf(it->time + DanceLanes::SecondsTo(DanceLanes::PerfectCentre()));
    const float hold = it->length > 1.0f ? it->length - 1.0f + kHoldSpare : 0.0f;
    int release = hold > 0.0f ? press + FrameOf(hold) : press + kTapFrames;
    if (const auto next = nextPress.find(lane); next != nextPress.end()) release = std::min(release, next->second - 1);
    touches.push_back({press, true, lane});
    touches.push_back({std::max(release, press + 1), false, lane});
    nextPress[lane] = press;
  }
  return touches;
}

std::vector<ChartScript::Touch> ChartScript::MissEveryNote() const {
  const std::vector<Note> notes = NotesOf(chart_);
  std::vector<Touch> touches;
  for (const Note& note : notes) {
    const float at = note.time + kMissPressAfter;
    if (LaneBusy(notes, note.lane, at)) continue;
    const int press = FrameOf(at);
    touches.push_back({press, true, Button(note.lane)});
    touches.push_back({press + kTapFrames, false, Button(note.lane)});
  }
  return touches;
}

std::vector<std::string> ChartScript::Lines(Play play, float songSeconds) const {
  std::vector<Touch> touches = play == Play::FollowTheChart ? FollowTheChart() : MissEveryNote();
  // Releases first within a frame, so a lane let go and pressed again in one frame is pressed last.
  std::stable_sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.press && b.press);
  });
  std::vector<std::string> lines{fmt::format("+0 wait event name=DanceJobStartedEvent within {0}", 600)};
  const float frame = 1.0f / static_cast<float>(fps_);
  int at = 0;
  for (const Touch& touch : touches) {
    const int frames = touch.frame - at;
    // A shade under the whole frames, so each line runs on its frame and no lateness adds up.
    const std::string wait = frames == 0 ? "+0" : fmt::format("+{0:.4f}", static_cast<float>(frames) * frame - 0.001f);
    lines.push_back(wait + (touch.press ? " press " : " release ") + touch.lane);
    at = touch.frame;
  }
  lines.push_back(fmt::format("# the song ends {0:.1f} s after it starts", songSeconds));
  return lines;
}
