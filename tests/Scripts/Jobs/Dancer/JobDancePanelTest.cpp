/*
 * Drives a dance show through the panel and the mission manager and checks how presses, holds,
 * falling notes and closing the screen change the score, the labels and the note pools. A test
 * starts the show first, then puts notes into the lanes at chosen heights and presses or lets time
 * run. The outcome is read from the judgement names gathered in hits, from the manager's score and
 * note list, and from whether a note is still out of its pool.
 */
#include "Scripts/Jobs/Dancer/JobDancePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/Scripts/Jobs/Dancer/DanceFixture.h"

namespace {

using dancetest::DanceFixture;

// One height and what a press there must give. judgedNote is false for the misses: the label still
// shows, but the note itself is neither processed nor taken out of play.
struct EdgeCase {
  const char* name;
  float y;  // the note's height in the lanes' space
  const char* judged;
  int points;
  bool judgedNote;
};

// Just past an edge: a note's trigger is 4 units tall, so 3 from the edge it lies on one side only.
constexpr float kEdge = 3.0f;

// Eight heights, one on each side of the four zone borders. With a half height of 2, a note
// centred at 357 covers 355 to 359 and so touches the bad zone alone, while one at 363 covers 361
// to 365 and touches none.
class JobDancePanelEdgeTest : public DanceFixture, public ::testing::WithParamInterface<EdgeCase> {};

// The zones touch: bad from 360 down to 280, good to 220, perfect to 160.
TEST_P(JobDancePanelEdgeTest, APressJudgesTheNoteByTheZoneItLiesIn) {
  const EdgeCase& c = GetParam();
  StartShow();
  NoteBehavior* note = NoteAt(NoteType::Left, c.y);
  panel->Press(NoteType::Left);
  // The whole list is compared, so a second label for the same press would fail as well.
  EXPECT_EQ(hits, (std::vector<std::string>{c.judged}));
  EXPECT_EQ(manager->currentScore, c.points);
  EXPECT_EQ(note->isProcessed, c.judgedNote);
  EXPECT_EQ(IsOut(note), !c.judgedNote);  // a judged tap goes back to its pool
}

// With borders at 360, 280, 220 and 160 the centres are 363, 357, 283, 277, 223, 217, 163 and 157,
// from the top down. The names become test name suffixes, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    ZoneEdges, JobDancePanelEdgeTest,
    ::testing::Values(EdgeCase{"JustAboveTheBadZoneIsAMiss", DanceLanes::BadTop() + kEdge, "Miss", 0, false},
                      EdgeCase{"JustInsideTheBadZoneIsBad", DanceLanes::BadTop() - kEdge, "Bad", 1, true},
                      EdgeCase{"TheBottomOfTheBadZoneIsBad", DanceLanes::BadBottom() + kEdge, "Bad", 1, true},
                      EdgeCase{"TheTopOfTheGoodZoneIsGood", DanceLanes::BadBottom() - kEdge, "Good", 2, true},
                      EdgeCase{"TheBottomOfTheGoodZoneIsGood", DanceLanes::GoodBottom() + kEdge, "Good", 2, true},
                      EdgeCase{"TheTopOfThePerfectZoneIsPerfect", DanceLanes::GoodBottom() - kEdge, "Perfect", 3, true},
                      EdgeCase{"TheBottomOfThePerfectZoneIsPerfect", DanceLanes::kPerfectBottom + kEdge, "Perfect", 3,
                               true},
                      EdgeCase{"BelowThePerfectZoneIsAMiss", DanceLanes::kPerfectBottom - kEdge, "Miss", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DanceFixture, APressWithNothingInReachIsAMissWithoutPoints) {
  StartShow();
  panel->Press(NoteType::Up);
  panel->Release(NoteType::Up);
  EXPECT_EQ(hits, (std::vector<std::string>{"Miss"}));
  EXPECT_EQ(manager->currentScore, 0);
  EXPECT_TRUE(panel->missText->gameObject()->activeSelf());
  Run(1.1);
  EXPECT_FALSE(panel->missText->gameObject()->activeSelf());  // the label goes after a second
}

TEST_F(DanceFixture, ThePressPicksTheHighestZoneThenTheEarliestThenTheNearest) {
  StartShow();
  NoteBehavior* earlyBad = NoteAt(NoteType::Down, DanceLanes::BadCentre());
  // Gives the second note a later spawn time, which the comparison by time below depends on.
  Run(0.1);
  NoteBehavior* laterPerfect = NoteAt(NoteType::Down, DanceLanes::PerfectCentre());
  EXPECT_EQ(panel->FindNearestNote(NoteType::Down), laterPerfect);
  // The flags are changed by hand and no frame runs before the next search, so the zone rank
  // changes while the note stays at its height.
  laterPerfect->isInPerfectZone = false;
  laterPerfect->isInBadZone = true;
  EXPECT_EQ(panel->FindNearestNote(NoteType::Down), earlyBad);  // equal zones: the earlier one
  // With zone and time now equal, only distance is left to decide. The notes go to 30 and 35 above
  // the bad zone's centre of 320, so 350 and 355, both still inside the zone, with the later note
  // 5 nearer.
  laterPerfect->spawnTime = earlyBad->spawnTime;
  laterPerfect->rb->MovePosition({laterPerfect->rb->position().x, DanceLanes::BadCentre() + 30.0f});
  earlyBad->rb->MovePosition({earlyBad->rb->position().x, DanceLanes::BadCentre() + 35.0f});
  Frame(0.025);
  EXPECT_EQ(panel->FindNearestNote(NoteType::Down), laterPerfect);  // equal times: the nearer one
  // The search keeps to its own lane: two notes in Down do not count for Left.
  EXPECT_EQ(panel->FindNearestNote(NoteType::Left), nullptr);
}

TEST_F(DanceFixture, ANoteFurtherThanItsReachFromItsZonesHeightIsLeftUnjudged) {
  StartShow();
  NoteBehavior* note = NoteAt(NoteType::Right, DanceLanes::GoodCentre());
  // The zone object is moved, not the note, which puts its height one unit further from the note
  // than the reach allows. No frame runs before the press, so the distance is what turns a Good
  // into a Miss.
  panel->lanes[static_cast<std::size_t>(NoteType::Right)].goodZone->transform()->SetPosition(
      {0.0f, DanceLanes::GoodCentre() + DanceLanes::kReach + 1.0f, 0.0f});
  panel->Press(NoteType::Right);
  EXPECT_EQ(hits, (std::vector<std::string>{"Miss"}));
  EXPECT_FALSE(note->isProcessed);
}

TEST_F(DanceFixture, AHoldKeptToItsEndScoresTwiceAndShowsOneLabel) {
  StartShow();
  // The third argument makes this a hold. Pressing it pays the 3 points of Perfect at once, and
  // keeping it to the end pays the same 3 again, which gives 6 with a single label.
  NoteBehavior* note = NoteAt(NoteType::Left, DanceLanes::PerfectCentre(), 2.0f);
  panel->Press(NoteType::Left);
  EXPECT_TRUE(note->isHeld);
  EXPECT_EQ(manager->currentScore, 3);
  // Long enough for the hold to finish; the early release test stops at 0.5 seconds, while it is
  // still running.
  Run(1.1);
  EXPECT_EQ(manager->currentScore, 6);
  EXPECT_EQ(hits, (std::vector<std::string>{"Perfect"}));
  EXPECT_FALSE(IsOut(note));
  panel->Release(NoteType::Left);  // the hold is over already: nothing more
  EXPECT_EQ(manager->currentScore, 6);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(DanceFixture, AHoldLetGoEarlyKeepsItsFirstPointsAndAddsAMiss) {
  StartShow();
  NoteBehavior* note = NoteAt(NoteType::Left, DanceLanes::PerfectCentre(), 2.0f);
  panel->Press(NoteType::Left);
  Run(0.5);
  panel->Release(NoteType::Left);
  EXPECT_EQ(manager->currentScore, 3);
  EXPECT_EQ(hits, (std::vector<std::string>{"Perfect", "Miss"}));
  EXPECT_FALSE(IsOut(note));
  // Looks for this one note instead of asking for an empty list, so other notes the chart may have
  // spawned do not matter.
  EXPECT_TRUE(std::none_of(manager->activeNotes.begin(), manager->activeNotes.end(),
                           [note](const auto& listed) { return listed.Get() == note; }));
}

TEST_F(DanceFixture, AnUnpressedNoteFallsThroughItsZonesAndMissesAtTheBottom) {
  StartShow();
  manager->SpawnNote(panel->lanes[0].spawn.Get(), 1.0f, NoteType::Left, 3);
  // A spawned note is added at the end of the active list, so back() is the one just made.
  NoteBehavior* note = manager->activeNotes.back().Get();
  Run(DanceLanes::SecondsTo(DanceLanes::PerfectCentre()));
  EXPECT_TRUE(note->isInPerfectZone);  // the layout's fall time
  // Runs only the rest of the fall, as the time down to the perfect zone has already passed; the
  // extra 0.1 seconds takes the note beyond the bottom.
  Run(DanceLanes::SecondsTo(DanceLanes::kBottom) - DanceLanes::SecondsTo(DanceLanes::PerfectCentre()) + 0.1);
  EXPECT_EQ(hits, (std::vector<std::string>{"Miss"}));
  EXPECT_FALSE(IsOut(note));
}

TEST_F(DanceFixture, ClearingReturnsEveryNoteToItsPoolAndTheNextSpawnsReuseThem) {
  StartShow();
  std::vector<NoteBehavior*> spawned;
  for (const NoteType lane : {NoteType::Left, NoteType::Left, NoteType::Up, NoteType::Down}) {
    manager->SpawnNote(panel->lanes[static_cast<std::size_t>(lane)].spawn.Get(), 1.0f, lane, 1);
    spawned.push_back(manager->activeNotes.back().Get());
  }
  manager->ClearNotes();
  EXPECT_TRUE(manager->activeNotes.empty());
  for (NoteBehavior* note : spawned) EXPECT_FALSE(IsOut(note));
  manager->SpawnNote(panel->lanes[0].spawn.Get(), 1.0f, NoteType::Left, 2);
  const NoteBehavior* again = manager->activeNotes.back().Get();
  // Two Left notes went back, and either may come out first. The Up and Down notes would be wrong
  // here, because each note type has its own pool.
  EXPECT_TRUE(again == spawned[0] || again == spawned[1]);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(DanceFixture, ClosingTheScreenMidSongReturnsTheNotesStopsTheShowAndKeepsTheJob) {
  StartShow();
  Run(1.5);  // the chart's one note is out
  ASSERT_EQ(manager->activeNotes.size(), 1u);
  NoteBehavior* note = manager->activeNotes.back().Get();
  panel->Close();
  EXPECT_FALSE(IsOut(note));
  // Closing ends the show but not the job: the ended count goes up once, and no completion is
  // raised, so nothing is paid.
  EXPECT_FALSE(manager->isMissionActive);
  EXPECT_TRUE(manager->isDanceJobActive);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(hub->InGamePanel->MissionHolder->activeSelf());
  EXPECT_TRUE(hub->InGamePanel->IsVisible());
  // The panel may take a moment to disappear, so its visibility is checked half a second after the
  // close.
  Run(0.5);
  EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
