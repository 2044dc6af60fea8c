#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/JobProgressText.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

// The dance job played by scripts against the built game: the board, the walk
// to the stage the first mission picks, the take-job button, then a script
// written by chart-script from the song's chart; a passed show's pay claimed
// on the completion screen. The townsfolk draw from the same seeded generator,
// so which stage the seed gives is read from a first run, as a player reads
// the guide line, and the second run walks there (this seed's is near).
class DanceRunTest : public enginetest::TownRun {
 protected:
  static constexpr const char* kTakeTheJob =
      "2 tap BtnJobs\n"
      "+0 wait screen name=JobPanel shown=true within 5\n"
      "+0.5 tap JobItem_Dancer\n"
      "+0 wait event name=JobEvent type=Dancer within 5\n"
      "+0.3 tap BtnCloseJobPanel\n"
      "+0 wait screen name=JobPanel shown=false within 5\n";

  // The stage the seed's first mission waits at, from a run that takes the job and stops.
  std::string MissionStage() {
    return ReadTheMissionPlace("DancerMissionManager",
                               [this] { return Run(std::string(kTakeTheJob) + "+0.5 quit\n"); });
  }
  // From a new player's start to the show.
  static std::string ToTheStage(const std::string& stage) {
    return std::string(kTakeTheJob) + "+0.5 walk-to DanceStage" + stage + " within 60\n+0.5 tap TakeJobBtn\n";
  }
  // The mission table's pay for a stage, as the completion event writes it.
  static std::string Pay(const std::string& stage) {
    std::ifstream in(std::string(TOWN_SOURCE_DIR) + "/content/dancer_missions.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& row : table["rawDancerMissonDatas"])
      if (row["DanceStage"] == stage)
        return "Dancer " + std::to_string(row["Salary"].get<int>()) + " " + std::to_string(row["JobExp"].get<int>());
    return "no row for " + stage;
  }

  // The lines chart-script writes for the shipped song, with its options.
  std::string ChartScript(const std::string& options) {
    const std::string out = folder.File("chart.txt");
    const std::string command = std::string(CHART_SCRIPT_BINARY) + " " + options + " BreakIt >" + out;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int Run(const std::string& script) { return Play(enginetest::kChooseAvatar + script, 5); }
  // The game events of this name raised, each as its hit type where it has one, else as its name.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> found;
    for (const nlohmann::json& record : Trace("event"))
      if (record["name"] == name) found.push_back(record.value("hitType", name));
    return found;
  }
  // How many log lines of the trace say exactly this.
  int Logged(const std::string& text) const {
    int found = 0;
    for (const nlohmann::json& record : Trace("log")) found += record["text"] == text;
    return found;
  }
  static long Count(const std::vector<std::string>& list, const std::string& value) {
    return std::count(list.begin(), list.end(), value);
  }
};

TEST_F(DanceRunTest, PlayingTheChartPassesTheShowAndClaimingStoresTheDancersPay) {
  const std::string stage = MissionStage();
  const std::string script = ToTheStage(stage) + ChartScript("") +
                             "+0 wait event name=DanceJobEndedEvent within 60\n"  // the completion screen is open
                             "+0.5 tap BtnClaim\n"
                             "+0 wait screen name=JobCompletePanel shown=false within 10\n"
                             "+3 quit\n";
  ASSERT_EQ(Run(script), 0) << Stderr();
  const std::vector<std::string> paid = Completions(Trace());
  ASSERT_EQ(paid, (std::vector<std::string>{Pay(stage)}));  // the stage's row
  {
    engine::SqliteSettingsStore store = Store();
    EXPECT_EQ("Dancer " + std::to_string(store.GetInt("Gold")), paid[0].substr(0, paid[0].rfind(' ')));
    const JobProgressData dancer = JobProgressText::Read(store.GetString("job_progress"))[JobType::Dancer];
    EXPECT_EQ(dancer.Level, 1);  // every row's experience is short of level 2
    EXPECT_EQ(paid[0].substr(paid[0].rfind(' ') + 1), std::to_string(dancer.Experience));
  }
  const std::vector<std::string> hits = Events("DanceHitEvent");
  EXPECT_EQ(Count(hits, "Perfect"), 170);  // every tap and every hold once
  EXPECT_EQ(Count(hits, "Miss"), 0);
  EXPECT_EQ(Events("DanceJobStartedEvent").size(), 1u);
  EXPECT_EQ(Logged("Dance music stopped."), 1);  // it played from the show's start to its end
}

TEST_F(DanceRunTest, MissingEveryNotePaysNothing) {
  const std::string script =
      ToTheStage(MissionStage()) + ChartScript("--miss") + "+0 wait event name=DanceJobEndedEvent within 60\n+1 quit\n";
  ASSERT_EQ(Run(script), 0) << Stderr();
  const std::vector<std::string> hits = Events("DanceHitEvent");
  EXPECT_GT(Count(hits, "Miss"), 150);
  EXPECT_EQ(Count(hits, "Perfect") + Count(hits, "Good") + Count(hits, "Bad"), 0);
  EXPECT_TRUE(Completions(Trace()).empty());
}

TEST_F(DanceRunTest, ATravelTimeThatRunsOutPaysNothingAndANewMissionComesLater) {
  const std::string script =
      "2 tap BtnJobs\n"
      "+0 wait screen name=JobPanel shown=true within 5\n"
      "+0.5 tap JobItem_Dancer\n"
      "+0 wait event name=JobEvent type=Dancer within 5\n"
      "+0.3 tap BtnCloseJobPanel\n"
      "+0 wait event name=DanceJobEndedEvent within 170\n"  // the longest mission's time
      "+0 wait pool template=Destination action=take within 65\n"
      "+0.5 quit\n";
  ASSERT_EQ(Run(script), 0) << Stderr();
  EXPECT_TRUE(Completions(Trace()).empty());
  EXPECT_TRUE(Events("DanceJobStartedEvent").empty());
  EXPECT_EQ(Events("DanceJobEndedEvent").size(), 1u);
  EXPECT_EQ(Logged("Dance music stopped."), 0);  // no show, no song
}

}  // namespace
