/*
 * Runs countdown processes through a real ProcessManager and compares the numbers they report,
 * their state and whether the manager still lists them. Running time and paused time come from
 * different places: the seconds passed to UpdateProcesses drive the count, while the length of a
 * pause is read from the clock that the fixture installs in TamperResistantClock. A test therefore
 * moves the count with an update and a pause with clock.Advance, and neither stands in for the
 * other. The last test covers the variant that ignores the manager's pause.
 */
#include "core/Runtime/Process/Sample/CountDownProcess.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Runtime/Process/ProcessManager.h"
#include "core/Runtime/Process/Sample/CountDownProcessPause.h"
#include "core/Runtime/Process/TamperResistantClock.h"
#include "engine/loop/ManualClock.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::Process::CountDownProcess;
using ZorvGame::Core::Runtime::Process::CountDownProcessPause;
using ZorvGame::Core::Runtime::Process::ProcessManager;
using ZorvGame::Core::Runtime::Process::ProcessState;
using ZorvGame::Core::Runtime::Process::TamperResistantClock;

// About twelve years of seconds: a 32-bit float holds such counts only to 32 s.
constexpr double kYearsIn = 378'000'003.0;

class CountDownProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starting at a huge count makes each pause here a small difference between two large clock
    // readings, so lost precision shows up in every test that pauses.
    clock.Advance(kYearsIn);
    TamperResistantClock::Use(&clock);
  }
  // The clock is a member of the fixture, so the global pointer to it has to be cleared before the
  // fixture is destroyed.
  void TearDown() override { TamperResistantClock::Use(nullptr); }

  std::shared_ptr<CountDownProcess> Launch(int from, int to) {
    auto countDown = std::make_shared<CountDownProcess>(from, to);
    // The callback is added before the launch because launching already reports the starting
    // number. Added afterwards, it would miss that first entry.
    countDown->TimeUpdateCallback().Add([this](int current) { reports.push_back(current); });
    manager.LaunchProcess(countDown);
    return countDown;
  }

  engine::ManualClock clock;
  ProcessManager manager;
  std::vector<int> reports;
};

TEST_F(CountDownProcessTest, ReportsEverySecondAndEndsOnTheLastNumber) {
  auto countDown = Launch(3, 0);
  EXPECT_THAT(reports, ElementsAre(3));
  // Each row gives a step, all the reports so far and whether the process is still listed.
  // Fractions add up across updates: 0.5 + 0.5 reaches 2, then 0.75 reports nothing and a further
  // 0.25 reaches 1. The step that reports 0 also takes the process off the list.
  const struct {
    float dt;
    std::vector<int> reports;
    bool listed;
  } steps[] = {{0.5f, {3}, true},       {0.5f, {3, 2}, true},       {0.75f, {3, 2}, true},
               {0.25f, {3, 2, 1}, true}, {1.0f, {3, 2, 1, 0}, false}};
  for (const auto& step : steps) {
    manager.UpdateProcesses(step.dt);
    EXPECT_EQ(reports, step.reports);
    EXPECT_EQ(!manager.Processes().empty(), step.listed);
  }
  EXPECT_EQ(countDown->State(), ProcessState::TERMINATED);
  EXPECT_EQ(countDown->Current(), 0);
}

TEST_F(CountDownProcessTest, APauseTakesOffTheWholeSecondsItLasted) {
  auto countDown = Launch(10, 0);
  manager.PauseProcesses(true);
  clock.Advance(3.5);
  manager.PauseProcesses(false);
  // The 3.5 seconds paused count as 3 whole ones, so 10 becomes 7.
  EXPECT_EQ(countDown->Current(), 7);
  EXPECT_EQ(countDown->State(), ProcessState::STARTED);
}

TEST_F(CountDownProcessTest, APauseLongerThanTheRestEndsTheCount) {
  auto countDown = Launch(5, 1);
  manager.PauseProcesses(true);
  clock.Advance(60.0);
  manager.PauseProcesses(false);
  // Sixty seconds would carry 5 far below its end, so the count stops at 1. The resume itself
  // terminates the process, but it is the next update that takes it off the list, and an update of
  // zero seconds is enough.
  EXPECT_EQ(countDown->Current(), 1);
  EXPECT_EQ(countDown->State(), ProcessState::TERMINATED);
  manager.UpdateProcesses(0.0f);
  EXPECT_TRUE(manager.Processes().empty());
}

// The pause start used to be held in a 32-bit float of seconds since 2015,
// which after a few years cannot tell a 10-second pause from none.
TEST_F(CountDownProcessTest, ShortPausesCountYearsAfterTheEpoch) {
  auto countDown = Launch(30, 0);
  countDown->Pause(true);
  clock.Advance(10.0);
  countDown->Pause(false);
  EXPECT_EQ(countDown->Current(), 20);
}

// The pause start used to stay after a resume, so a second resume took the
// same pause off again.
TEST_F(CountDownProcessTest, ASecondResumeTakesNothingOff) {
  auto countDown = Launch(30, 0);
  countDown->Pause(true);
  clock.Advance(4.0);
  countDown->Pause(false);
  clock.Advance(4.0);
  countDown->Pause(false);
  // Only the first 4 seconds come off, 30 - 4 = 26. The 4 seconds between the two resumes are
  // running time, which the clock does not count.
  EXPECT_EQ(countDown->Current(), 26);
}

// A clock read that lands before the pause start used to add seconds back.
TEST_F(CountDownProcessTest, AClockThatGoesBackAddsNothing) {
  auto countDown = Launch(30, 0);
  countDown->Pause(true);
  clock.Advance(-5.0);
  countDown->Pause(false);
  EXPECT_EQ(countDown->Current(), 30);
}

TEST_F(CountDownProcessTest, AResumeWithoutAPauseTakesNothingOff) {
  auto countDown = Launch(30, 0);
  // The clock moves while the process is running, and without a pause start there is nothing to
  // measure these 10 seconds from.
  clock.Advance(10.0);
  countDown->Pause(false);
  EXPECT_EQ(countDown->Current(), 30);
}

TEST_F(CountDownProcessTest, ALaunchAgainStartsFromTheTop) {
  auto countDown = Launch(1, 0);
  manager.UpdateProcesses(1.0f);
  ASSERT_EQ(countDown->State(), ProcessState::TERMINATED);
  // SetInfo replaces the range of a finished process, and the second launch reports the new top,
  // 2, through the callback added for the first run.
  countDown->SetInfo(2, 0);
  manager.LaunchProcess(countDown);
  EXPECT_EQ(countDown->Current(), 2);
  EXPECT_THAT(reports, ElementsAre(1, 0, 2));
}

TEST_F(CountDownProcessTest, ThePausingCountDownKeepsCountingWhilePausedHere) {
  auto countDown = std::make_shared<CountDownProcessPause>(2, 0);
  std::vector<int> seen;
  countDown->TimeUpdateCallback().Add([&seen](int current) { seen.push_back(current); });
  manager.LaunchProcess(countDown);
  manager.PauseProcesses(true);
  manager.UpdateProcesses(1.0f);
  // Neither half of the pause has an effect: the update made during it still counts 2 down to 1,
  // and these 30 clock seconds are not taken off on resume. Only the two updates of one second
  // move the count.
  clock.Advance(30.0);
  manager.PauseProcesses(false);
  manager.UpdateProcesses(1.0f);
  EXPECT_THAT(seen, ElementsAre(2, 1, 0));
  EXPECT_TRUE(manager.Processes().empty());
}

}  // namespace
