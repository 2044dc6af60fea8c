/*
 * Drives a ProcessManager by hand with processes that write each event into one shared journal, so
 * the order of events across processes can be compared as a whole. A test launches processes,
 * steps the manager and reads the journal and the manager's list. The cases cover chaining of
 * attached processes, cancelling, pausing, and launches made from callbacks while a step is under
 * way.
 */
#include "core/Runtime/Process/ProcessManager.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/core/Runtime/Process/RecordingProcess.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::Process::ProcessManager;
using ZorvGame::Core::Runtime::Process::ProcessState;

class ProcessManagerTest : public ::testing::Test {
 protected:
  // A negative step count means the process does not end by itself; otherwise it ends during the
  // update with that number.
  std::shared_ptr<RecordingProcess> Make(const char* name, int stepsToFinish = -1) {
    return std::make_shared<RecordingProcess>(name, journal, stepsToFinish);
  }

  std::shared_ptr<RecordingProcess::Journal> journal = std::make_shared<RecordingProcess::Journal>();
  ProcessManager manager;
};

TEST_F(ProcessManagerTest, LaunchStartsAndEachStepUpdates) {
  auto a = Make("a");
  manager.LaunchProcess(a);
  // Launching begins the process at once, before the first step.
  EXPECT_EQ(a->State(), ProcessState::STARTED);
  manager.UpdateProcesses(0.1f);
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("a begin", "a update", "a update"));
}

TEST_F(ProcessManagerTest, AttachedProcessesStartInOrderWhenTheFirstTerminates) {
  auto first = Make("first", 2);
  auto second = Make("second");
  auto third = Make("third");
  first->Attach(second);
  first->Attach(third);
  int callbacks = 0;
  first->TerminateCallback().Add([&] {
    ++callbacks;
    // Writing into the journal fixes the callback's place: after the process's own termination and
    // before the attached processes begin.
    first->Write("callback");
  });
  manager.LaunchProcess(first);
  manager.UpdateProcesses(0.1f);
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("first begin", "first update", "first update", "first terminate",
                                    "first callback", "second begin", "third begin"));
  EXPECT_EQ(callbacks, 1);
  // The finished process has left the list and its two successors have replaced it. They have
  // begun but not yet been updated; that happens in the next step.
  EXPECT_EQ(manager.Processes().size(), 2u);

  journal->clear();
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("second update", "third update"));
}

TEST_F(ProcessManagerTest, ACancelledProcessEndsWithoutItsTerminationOrAttached) {
  auto first = Make("first", 1);
  first->cancelInsteadOfTerminating = true;
  first->Attach(Make("next"));
  int callbacks = 0;
  first->TerminateCallback().Add([&] { ++callbacks; });
  engine::LogCapture log;
  manager.LaunchProcess(first);
  manager.UpdateProcesses(0.1f);
  // A further step shows that neither the cancelled process nor its attached one runs later.
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("first begin", "first update"));
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(manager.Processes().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
}

TEST_F(ProcessManagerTest, ProcessesLaunchedDuringAStepAreUpdatedInIt) {
  auto launcher = Make("launcher", 1);
  auto late = Make("late");
  // Launched from a callback in mid-step, the new process is both begun and updated within that
  // step, unlike an attached one.
  launcher->TerminateCallback().Add([&] { manager.LaunchProcess(late); });
  manager.LaunchProcess(launcher);
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("launcher begin", "launcher update", "launcher terminate", "late begin",
                                    "late update"));
}

TEST_F(ProcessManagerTest, ACallbackThatLaunchesItAgainKeepsItRunning) {
  auto again = Make("again", 1);
  again->Attach(Make("next"));
  int launches = 0;
  again->TerminateCallback().Add([&] {
    // Only the first termination launches it again. The second is final, and only then does the
    // attached process begin.
    if (launches++ == 0) manager.LaunchProcess(again);
  });
  manager.LaunchProcess(again);
  manager.UpdateProcesses(0.1f);
  EXPECT_EQ(again->State(), ProcessState::STARTED);
  EXPECT_EQ(manager.Processes().size(), 1u);
  manager.UpdateProcesses(0.1f);
  EXPECT_THAT(*journal, ElementsAre("again begin", "again update", "again terminate", "again begin",
                                    "again update", "again terminate", "next begin"));
}

// A process that finished earlier in a step and was launched again later in it
// used to be started but dropped from the list, and was never stepped again.
TEST_F(ProcessManagerTest, AProcessFinishedAndLaunchedAgainInOneStepStaysListed) {
  for (const bool cancels : {false, true}) {
    SCOPED_TRACE(cancels ? "cancelled" : "terminated");
    // A new manager for each pass keeps the cancelled case from leaning on what the terminated
    // case left behind.
    ProcessManager fresh;
    journal->clear();
    auto finisher = Make("a", 1);
    finisher->cancelInsteadOfTerminating = cancels;
    auto relauncher = Make("b", 1);
    // a stands first in the list and ends first, then b's callback launches it again in the same
    // step. Only a may remain listed.
    relauncher->TerminateCallback().Add([&] { fresh.LaunchProcess(finisher); });
    fresh.LaunchProcess(finisher);
    fresh.LaunchProcess(relauncher);
    fresh.UpdateProcesses(0.1f);
    ASSERT_EQ(fresh.Processes().size(), 1u);
    EXPECT_EQ(fresh.Processes()[0], finisher);
    journal->clear();
    fresh.UpdateProcesses(0.1f);
    EXPECT_THAT(*journal, ::testing::Contains("a update"));
  }
}

// Launching a process that is already running used to list it twice: it was
// stepped twice a frame and stayed listed after it finished.
TEST_F(ProcessManagerTest, LaunchingARunningProcessRestartsItWithoutListingItTwice) {
  // The process ends at its second update, and beginning again sets its count to 0. The update
  // after the relaunch is therefore number one, and only the next one ends it.
  auto a = Make("a", 2);
  manager.LaunchProcess(a);
  manager.UpdateProcesses(0.1f);
  manager.LaunchProcess(a);
  manager.UpdateProcesses(0.1f);
  EXPECT_EQ(manager.Processes().size(), 1u);
  EXPECT_THAT(*journal, ElementsAre("a begin", "a update", "a begin", "a update"));
  manager.UpdateProcesses(0.1f);
  EXPECT_TRUE(manager.Processes().empty());
}

// A process that cancels itself while terminating (its target is gone) used
// to stay listed and be terminated again every step.
TEST_F(ProcessManagerTest, AProcessCancelledWhileTerminatingIsDropped) {
  auto a = Make("a", 1);
  a->cancelWhileTerminating = true;
  a->Attach(Make("next"));
  int callbacks = 0;
  a->TerminateCallback().Add([&] { ++callbacks; });
  manager.LaunchProcess(a);
  manager.UpdateProcesses(0.1f);
  // The second step would write another terminate line if the process were still listed.
  manager.UpdateProcesses(0.1f);
  EXPECT_TRUE(manager.Processes().empty());
  EXPECT_EQ(callbacks, 0);
  EXPECT_THAT(*journal, ElementsAre("a begin", "a update", "a terminate"));
}

TEST_F(ProcessManagerTest, PauseReachesOnlyProcessesStillRunning) {
  auto running = Make("running");
  auto finished = Make("finished");
  manager.LaunchProcess(running);
  manager.LaunchProcess(finished);
  // Terminate only marks the process here. The journal has no terminate line for it, because no
  // manager step follows to carry the termination out.
  finished->Terminate();
  manager.PauseProcesses(true);
  manager.PauseProcesses(false);
  EXPECT_THAT(*journal, ElementsAre("running begin", "finished begin", "running pause", "running resume"));
}

TEST_F(ProcessManagerTest, ATerminateCallbackCanBeRemoved) {
  auto a = Make("a", 1);
  int calls = 0;
  const int id = a->TerminateCallback().Add([&] { ++calls; });
  // The callbacks add 1 and 10, so the total shows which of them ran: 10 means only the second, 11
  // would mean both.
  a->TerminateCallback().Add([&] { calls += 10; });
  a->TerminateCallback().Remove(id);
  manager.LaunchProcess(a);
  manager.UpdateProcesses(0.1f);
  EXPECT_EQ(calls, 10);
}

}  // namespace
