/*
 * Checks the component that owns a ProcessManager and steps it from the engine's frame loop. Each
 * test adds the component to an object, launches a journalling process and compares what the
 * journal holds after some frames. With automatic updating off, the owner has to step the manager
 * itself.
 */
#include "core/Runtime/Process/ProcessRythmer.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "tests/core/Runtime/Process/RecordingProcess.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::Process::ProcessRythmer;

class ProcessRythmerTest : public ::testing::Test {
 protected:
  // The clock moves before the step, so the frame sees 0.02 seconds of elapsed time.
  void Frame() {
    clock.Advance(0.02);
    runtime.Step();
  }

  // Declared before the engine, which is constructed from it and is destroyed first.
  engine::ManualClock clock;
  engine::Engine runtime{clock};
  std::shared_ptr<RecordingProcess::Journal> journal = std::make_shared<RecordingProcess::Journal>();
};

TEST_F(ProcessRythmerTest, StepsItsManagerEveryFrame) {
  auto* rythmer = runtime.world().CreateObject("processes")->AddComponent<ProcessRythmer>();
  rythmer->processManager().LaunchProcess(std::make_shared<RecordingProcess>("a", journal));
  Frame();
  Frame();
  EXPECT_THAT(*journal, ElementsAre("a begin", "a update", "a update"));
}

TEST_F(ProcessRythmerTest, WithAutoUpdateOffTheOwnerSteps) {
  auto* rythmer = runtime.world().CreateObject("processes")->AddComponent<ProcessRythmer>();
  rythmer->isAutoUpdate = false;
  rythmer->processManager().LaunchProcess(std::make_shared<RecordingProcess>("a", journal));
  Frame();
  // The begin line comes from the launch itself; the frame adds no update.
  EXPECT_THAT(*journal, ElementsAre("a begin"));
  rythmer->processManager().UpdateProcesses(0.5f);
  EXPECT_THAT(*journal, ElementsAre("a begin", "a update"));
}

TEST_F(ProcessRythmerTest, ACopyHasAManagerOfItsOwn) {
  engine::GameObject* original = runtime.world().CreateObject("processes");
  auto* rythmer = original->AddComponent<ProcessRythmer>();
  rythmer->isAutoUpdate = false;
  rythmer->processManager().LaunchProcess(std::make_shared<RecordingProcess>("a", journal));
  auto* copy = runtime.world().Instantiate(*original)->GetComponent<ProcessRythmer>();
  // Copying carries over the setting but not the running process, so the two components do not
  // step the same one.
  EXPECT_FALSE(copy->isAutoUpdate);
  EXPECT_TRUE(copy->processManager().Processes().empty());
}

}  // namespace
