/*
 * Checks the processes that write to an engine transform: position, local scale or x alone. Each
 * test gives a process a transform, launches it in a ProcessManager and reads the transform back
 * after updates made by hand. Two of the processes run for a duration with an optional delay,
 * curve and completion callback, and two run at a speed until they arrive. The engine in the
 * fixture owns the transforms, and its own steps serve only to complete a destruction.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/Runtime/Process/ProcessManager.h"
#include "core/Runtime/Process/Sample/TranformInterpolateProcess.h"
#include "core/Runtime/Process/Sample/TransformInterpolateProcess.h"
#include "core/Runtime/Process/Sample/TransformMoveXProcess.h"
#include "core/Runtime/Process/Sample/TransformScaleProcess.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

namespace {

using engine::Vector3;
using namespace ZorvGame::Core::Runtime::Process;

class TransformProcessesTest : public ::testing::Test {
 protected:
  engine::Transform* Make(const char* name, engine::Transform* parent = nullptr) {
    return runtime.world().CreateObject(name, parent)->transform();
  }
  // The transform goes away with its game object, and only once the engine has run a frame, so the
  // step is needed before a process can find it missing.
  void Destroy(engine::Transform* transform) {
    runtime.world().Destroy(transform->gameObject());
    clock.Advance(0.02);
    runtime.Step();
  }

  // Declared ahead of the engine, which is built from it.
  engine::ManualClock clock;
  engine::Engine runtime{clock};
  ProcessManager manager;
};

TEST_F(TransformProcessesTest, MovesInWorldOrLocalSpace) {
  engine::Transform* parent = Make("parent");
  parent->SetPosition({10, 0, 0});
  engine::Transform* child = Make("child", parent);
  // The parent stands at x = 10. The same end (2, 4, 0) is therefore reached as it is in world
  // space, but lies at (12, 4, 0) in the world when it is taken as local.
  const struct {
    bool world;
    Vector3 worldEnd;
  } cases[] = {{true, {2, 4, 0}}, {false, {12, 4, 0}}};
  for (const auto& c : cases) {
    auto move = std::make_shared<TransformInterpolateProcess>();
    move->SetInfo(child, {0, 0, 0}, {2, 4, 0}, 1.0f, c.world, 0.0f, nullptr, nullptr);
    manager.LaunchProcess(move);
    manager.UpdateProcesses(0.5f);
    // The midpoint is read in the space the process writes to, so one expected value serves both
    // rows. The end is read in world space, where the rows differ.
    EXPECT_EQ(c.world ? child->position() : child->localPosition(), Vector3(1, 2, 0));
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(child->position(), c.worldEnd);
  }
}

TEST_F(TransformProcessesTest, ScalesLocally) {
  engine::Transform* target = Make("target");
  auto scale = std::make_shared<TransformScaleProcess>();
  int completed = 0;
  scale->SetInfo(target, {1, 1, 1}, {3, 3, 3}, 2.0f, 0.0f, nullptr, [&completed] { ++completed; });
  manager.LaunchProcess(scale);
  manager.UpdateProcesses(1.0f);
  // Halfway through two seconds the scale is halfway from 1 to 3. The completion callback runs
  // once, in the update that reaches 3.
  EXPECT_EQ(target->localScale(), Vector3(2, 2, 2));
  manager.UpdateProcesses(1.0f);
  EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(completed, 1);
}

TEST_F(TransformProcessesTest, MovesAtASpeedUntilItArrives) {
  engine::Transform* target = Make("target");
  auto move = std::make_shared<TranformInterpolateProcess>();
  // This class differs from TransformInterpolateProcess by one letter, and its fourth argument is
  // a speed, not a duration.
  move->SetInfo(target, {0, 0, 0}, {0, 0, 10}, 4.0f);
  manager.LaunchProcess(move);
  manager.UpdateProcesses(1.0f);
  EXPECT_EQ(target->position(), Vector3(0, 0, 4));
  manager.UpdateProcesses(1.0f);
  // At 4 units a second the updates lead to 4, 8 and then 12, which is held at the end, 10. The
  // process leaves the list in the update in which it arrives.
  manager.UpdateProcesses(1.0f);
  EXPECT_EQ(target->position(), Vector3(0, 0, 10));
  EXPECT_TRUE(manager.Processes().empty());
}

// A move from a point to itself used to divide by a journey of zero and put
// the transform at a position that is not a number.
TEST_F(TransformProcessesTest, AMoveToWhereItStartsArrivesAtOnce) {
  engine::Transform* target = Make("target");
  auto move = std::make_shared<TranformInterpolateProcess>();
  move->SetInfo(target, {3, 1, 2}, {3, 1, 2}, 4.0f);
  manager.LaunchProcess(move);
  // There is no distance to cover, so even an update of zero seconds finishes the move, with the
  // position exactly on the given point.
  manager.UpdateProcesses(0.0f);
  EXPECT_EQ(target->position(), Vector3(3, 1, 2));
  EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(TransformProcessesTest, MoveXSlidesAlongXKeepingYAndZ) {
  engine::Transform* target = Make("target");
  target->SetPosition({0, 5, 7});
  auto move = std::make_shared<TransformMoveXProcess>(target, 0.0f, 2.0f, 2.0f);
  int reports = 0;
  move->TimeUpdateCallback().Add([&reports](float) { ++reports; });
  manager.LaunchProcess(move);
  manager.UpdateProcesses(0.5f);
  EXPECT_EQ(target->position(), Vector3(1, 5, 7));
  // One update of these reaches x = 2 and a later one finds the distance closed and ends the
  // process, so the loop has to run past the arrival.
  for (int i = 0; i < 3; ++i) manager.UpdateProcesses(0.5f);
  EXPECT_EQ(target->position(), Vector3(2, 5, 7));
  EXPECT_TRUE(manager.Processes().empty());
  // This process moves the transform without calling its time callback, so code that wants its
  // progress has to read Current or the position.
  EXPECT_EQ(reports, 0);
}

TEST_F(TransformProcessesTest, MoveXSetInfoTurnsTheSpeedTowardsTheNewEnd) {
  engine::Transform* target = Make("target");
  target->SetPosition({4, 0, 0});
  auto move = std::make_shared<TransformMoveXProcess>(target, 4.0f, 8.0f, 2.0f);
  // The constructor's speed of 2 points from 4 up to 8. SetInfo keeps its size and turns it
  // towards 0, so one second leads from 4 to 2.
  move->SetInfo(4.0f, 0.0f);
  manager.LaunchProcess(move);
  manager.UpdateProcesses(1.0f);
  EXPECT_EQ(target->position(), Vector3(2, 0, 0));
  // Reset does not take the value back to the start of the move; it stays where the last update
  // left it.
  move->Reset();
  EXPECT_FLOAT_EQ(move->Current(), 2.0f);
}

// Every transform process used to fail on a destroyed transform, except the
// scaler; now each one cancels itself.
TEST_F(TransformProcessesTest, EveryTransformProcessCancelsOnceItsTransformIsGone) {
  engine::Transform* target = Make("target");
  auto interpolate = std::make_shared<TransformInterpolateProcess>();
  interpolate->SetInfo(target, {0, 0, 0}, {1, 0, 0}, 1.0f, true, 0.0f, nullptr, nullptr);
  auto scale = std::make_shared<TransformScaleProcess>();
  scale->SetInfo(target, {1, 1, 1}, {2, 2, 2}, 1.0f, 0.0f, nullptr, nullptr);
  auto speed = std::make_shared<TranformInterpolateProcess>();
  speed->SetInfo(target, {0, 0, 0}, {1, 0, 0}, 1.0f);
  auto moveX = std::make_shared<TransformMoveXProcess>(target, 0.0f, 1.0f, 1.0f);
  // The common base type lets one loop launch and check four different classes, all working on the
  // same transform.
  const std::shared_ptr<Process> all[] = {interpolate, scale, speed, moveX};
  for (const auto& process : all) manager.LaunchProcess(process);
  Destroy(target);
  engine::LogCapture log;
  manager.UpdateProcesses(0.1f);
  for (const auto& process : all) EXPECT_EQ(process->State(), ProcessState::CANCELLED);
  EXPECT_TRUE(manager.Processes().empty());
  // One info line for each process shows that every cancel is logged once. The capture starts
  // after the destruction, so earlier lines are not counted.
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 4);
}

}  // namespace
