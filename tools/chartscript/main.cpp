// chart-script [--miss] [--fps N] [--content DIR] TRACK
// Writes to standard output a town script that plays the song TRACK on the
// dance screen: its first line waits for the show to start, then every note
// is pressed as it crosses its perfect zone (held for a hold note); with
// --miss, the presses land where no note is in reach, so every note is missed.
// Exit 0 with the script, 2 on bad arguments or a song without a chart.

#include <cstdlib>
#include <iostream>
#include <string>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/GameContent.h"
#include "tools/chartscript/ChartScript.h"

namespace {
int Usage(const std::string& why) {
  std::cerr << "chart-script: " << why << "\nusage: chart-script [--miss] [--fps N] [--content DIR] TRACK\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  ChartScript::Play play = ChartScript::Play::FollowTheChart;
  int fps = 60;
  std::filesystem::path content = ContentLoader::DefaultDirectory();
  std::string trackName;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--miss") play = ChartScript::Play::MissEveryNote;
    else if (arg == "--fps" && i + 1 < argc) fps = std::atoi(argv[++i]);
    else if (arg == "--content" && i + 1 < argc) content = argv[++i];
    else if (trackName.empty() && !arg.starts_with("--")) trackName = arg;
    else return Usage("unexpected argument " + arg);
  }
  if (fps <= 0) return Usage("--fps must be a whole number above 0");
  const auto track = EnumTraits<MusicTrack>::Parse(trackName);
  if (!track) return Usage("no song named '" + trackName + "'");
  std::vector<ContentProblem> problems;
  const std::unique_ptr<GameContent> tables = ContentLoader::Load(content, problems);
  if (!problems.empty()) return Usage("the content in " + content.string() + " has problems; run town check-content");
  const auto& songs = tables->songs.rawDancerInfoDatas;
  const auto song = std::find_if(songs.begin(), songs.end(), [&](const auto& row) { return row.MusicTrack == *track; });
  const std::vector<RawTrackMusicData> chart = tables->charts.GetChart(*track);
  if (song == songs.end() || chart.empty()) return Usage("the song " + trackName + " has no chart");
  for (const std::string& line : ChartScript(chart, fps).Lines(play, song->trackDuration)) std::cout << line << '\n';
  return 0;
}
