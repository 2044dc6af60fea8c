/*
 * Follows a dance mission from choosing the job, through the journey and the show, to its pay or
 * cancellation, and checks which faults in the content stop it. Tests change the fixture's tables
 * or stages first and then choose the job, because that is when a mission is set up from them.
 * Results are read from the manager's state, the recorded events and the exact list of warnings.
 * Time is moved on in frames, so the ends of songs and of travel times are reached by running just
 * past them.
 */
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Player/Player.h"
#include "tests/Scripts/Jobs/Dancer/DanceFixture.h"

namespace {

using dancetest::DanceFixture;

TEST_F(DanceFixture, EveryMissionRowIsPlayedOnceBeforeAnyRepeats) {
  // Keeps the two rows and adds three default ones. The set below compares addresses, so rows with
  // equal contents still count as different.
  missions.rawDancerMissonDatas.resize(5);
  std::set<const RawDancerMissonData*> firstPass;
  for (int i = 0; i < 5; ++i) firstPass.insert(manager->GetRandomMissionData());
  EXPECT_EQ(firstPass.size(), 5u);
  EXPECT_EQ(manager->usedMissionIndices.Used().size(), 5u);
  EXPECT_NE(manager->GetRandomMissionData(), nullptr);  // the sixth starts a new pass
  // The record was full with five, so it was emptied before the sixth pick was noted.
  EXPECT_EQ(manager->usedMissionIndices.Used().size(), 1u);
}

TEST_F(DanceFixture, ANewMissionWaitsAtItsStageWithACrowdOnDistinctPoints) {
  Choose(JobType::Dancer);
  ASSERT_TRUE(manager->isMissionActive);
  // The mission comes from the first row, Arcade, so marker 0 is the target and is shown while
  // Club's stays hidden.
  EXPECT_EQ(manager->GetCurrentMissionTarget(), stages->stageMarkers[0]->transform());
  EXPECT_TRUE(stages->stageMarkers[0]->activeSelf());
  EXPECT_FALSE(stages->stageMarkers[1]->activeSelf());
  EXPECT_EQ(manager->missionTimer, 20.0f);
  ASSERT_EQ(manager->spawnedBots.size(), 2u);  // five asked for, two points
  EXPECT_NE(manager->spawnedBots[0]->transform()->position(), manager->spawnedBots[1]->transform()->position());
  // The job manager must report the same target as the dance manager.
  EXPECT_EQ(jobs->GetCurrentMissionTargetForJob(JobType::Dancer), manager->GetCurrentMissionTarget());
  EXPECT_TRUE(hub->InGamePanel->MissionHolder->activeSelf());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

struct BadInputCase {
  const char* name;
  // What the case spoils: the missions, the charts or the stages.
  std::function<void(RawDancerMissonDataData&, RawTrackMusicDataData&, DancerMissionController&)> spoil;
  std::vector<std::string> warnings;
  bool missionStarts;
};

class DancerBadInputTest : public DanceFixture, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(DancerBadInputTest, BadContentIsAWarningAndNothingItNeedsStarts) {
  // Spoils the content before the job is chosen, since choosing it is what reads the content.
  GetParam().spoil(missions, charts, *stages);
  Choose(JobType::Dancer);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnings);
  EXPECT_EQ(manager->isMissionActive, GetParam().missionStarts);
  if (!GetParam().missionStarts) {
    EXPECT_FALSE(hub->InGamePanel->MissionHolder->activeSelf());
  }
  // Holds for the case that does start a mission too: its stage has no points to put spectators
  // on.
  EXPECT_TRUE(manager->spawnedBots.empty());
}

// A mission needs a row and a song with a chart, so the first two cases start nothing. Spectators
// are optional: the third case warns and goes on.
INSTANTIATE_TEST_SUITE_P(
    Content, DancerBadInputTest,
    ::testing::Values(BadInputCase{"NoMissionRows",
                                   [](auto& rows, auto&, auto&) { rows.rawDancerMissonDatas.clear(); },
                                   {"No mission data available for DancerMissionManager"},
                                   false},
                      BadInputCase{"ASongWithoutChartRows",
                                   [](auto&, auto& chart, auto&) { chart.rawTrackMusicDatas.clear(); },
                                   {"DancerMissionManager: no song has a chart; no mission starts"},
                                   false},
                      BadInputCase{
                          "AStageWithoutSpectatorPoints",
                          [](auto&, auto&, auto& places) { places.spawnPoints[0].clear(); },
                          {"DancerMissionManager: stage Arcade has no spectator points; the show has no crowd"},
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DanceFixture, AChartRowOutsideItsSongIsSkippedWithAWarning) {
  // 12 s lies beyond the 10 s song, so this row is dropped and the fixture's note at 1 s is the
  // one left in sortedTrackData.
  charts.rawTrackMusicDatas.push_back({MusicTrack::BreakIt, 12.0f, 0.0f, 1.0f, 0.0f, 0.0f, 2});
  StartShow();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"DancerMissionManager: note 2 of BreakIt at 12 s lies outside the song's 10 s; "
                                      "skipped"}));
  EXPECT_EQ(manager->sortedTrackData.size(), 1u);
}

struct PassCase {
  const char* name;
  int maxScore;
  int score;
  bool passes;
};

class DancerPassTest : public DanceFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DancerPassTest, TheShowPaysFromHalfTheSongsBestScore) {
  songs.rawDancerInfoDatas[0].MaxScore = GetParam().maxScore;
  StartShow();
  // Stands in for playing the notes: the score is given directly, and the pass is decided when the
  // song ends.
  manager->UpdateScore(GetParam().score);
  Run(10.1);  // the song's end
  EXPECT_FALSE(manager->isMissionActive);
  EXPECT_EQ(completions, GetParam().passes ? std::vector<std::string>{"110 30"} : std::vector<std::string>{});
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(panel->IsVisible());
}

// The odd best score guards against rounding: half of 101 is 50.5, so 50 fails and 51 passes,
// whereas an integer half of 50 would let 50 through.
INSTANTIATE_TEST_SUITE_P(Scores, DancerPassTest,
                         ::testing::Values(PassCase{"ExactlyHalfPasses", 100, 50, true},
                                           PassCase{"OneBelowHalfFails", 100, 49, false},
                                           PassCase{"BelowAnOddHalfFails", 101, 50, false},
                                           PassCase{"AboveAnOddHalfPasses", 101, 51, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The next mission starts from a zero score, so its travel time running out never pays on the last show.
TEST_F(DanceFixture, ANewMissionAfterAPassedShowPaysNothingWhenItsTravelTimeRunsOut) {
  // Equal bounds leave no room for chance: the next mission comes after 1 s, and running 1.1 s
  // reaches it.
  manager->minNextMissionDelay = manager->maxNextMissionDelay = 1.0f;
  StartShow();
  manager->UpdateScore(100);
  Run(10.1);
  ASSERT_EQ(completions.size(), 1u);
  Run(1.1);
  ASSERT_TRUE(manager->isMissionActive);  // the next mission, on its way to the stage
  EXPECT_EQ(manager->currentScore, 0);
  // Just over the 20 s of travel time, with the job not taken. The mission ends and is counted in
  // ended, but a score carried over from the last show would have paid a second time.
  Run(20.1);
  EXPECT_FALSE(manager->isMissionActive);
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(ended, 2);
}

TEST_F(DanceFixture, TakingTheJobWithNoMissionLeavesTheHudAndThePlayerAsTheyWere) {
  Player* player = world().CreateObject("Player")->AddComponent<Player>();
  controller->player = player;
  Frame(kFrame);
  log.Clear();
  // Goes through the HUD's own call and not straight to the manager, because the HUD must stay
  // visible and the player free to move when the job is refused.
  hub->InGamePanel->TakeJob();
  EXPECT_EQ(
      log.Texts(engine::LogLevel::Warning),
      (std::vector<std::string>{"DancerMissionManager: no dance mission waits at a stage; the job is not taken"}));
  EXPECT_FALSE(player->isCannotMove);
  EXPECT_TRUE(hub->InGamePanel->IsVisible());
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(DanceFixture, TheDebugHackEndsARunningShowAsPassedAndOtherwiseOnlyWarns) {
  manager->HackCompleteMissionWithMaxScore();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Cannot hack complete mission: No active dance mission or missing dance info/mission data."}));
  StartShow();
  manager->HackCompleteMissionWithMaxScore();
  // The pay is the mission row's fixed amount, the same as a score of exactly half earns.
  EXPECT_EQ(completions, (std::vector<std::string>{"110 30"}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).back(), "Hacked mission complete with max score: 100");
}

TEST_F(DanceFixture, ChoosingAnotherJobCancelsTheMissionOnceAndClearsTheStage) {
  Choose(JobType::Dancer);
  // Choosing any other job ends the waiting mission, which must raise one ended event, not two,
  // and pays nothing.
  Choose(JobType::Police);
  EXPECT_FALSE(manager->isMissionActive);
  EXPECT_FALSE(manager->isDanceJobActive);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(manager->spawnedBots.empty());
  EXPECT_FALSE(stages->stageMarkers[0]->activeSelf());
  // With the target gone, nothing is left pointing at the hidden stage.
  EXPECT_EQ(manager->GetCurrentMissionTarget(), nullptr);
}

}  // namespace
