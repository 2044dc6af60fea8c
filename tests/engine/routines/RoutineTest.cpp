/*
 * Drives coroutine routines frame by frame and checks when they resume, end and are stopped.
 * Runner offers one routine for each kind of wait and writes a step whenever it gets somewhere; a
 * test starts a routine, advances frames of a chosen length and compares the steps. StartRoutine
 * runs the body at once up to its first real wait, so steps before that wait appear without a
 * frame. Inside the tests "engine" is the fixture's object, while "engine::" still finds the
 * namespace, as a name before "::" is looked up among namespaces and types only.
 */
#include "support/EngineFixture.h"

#include "engine/loop/Time.h"
#include "engine/routines/Waits.h"

using enginetest::EngineTest;
using ::testing::ElementsAre;

namespace {

// Records where its routines are, as "name:step".
class Runner : public engine::Behaviour {
  // The quoted name is the one the log uses for this type when a routine fails.
  ENGINE_BEHAVIOUR(Runner, "Tests.Runner")

 public:
  std::vector<std::string> steps;
  bool flag = false;

  engine::Routine Seconds(float seconds) {
    steps.push_back("seconds:begin");
    co_await engine::WaitForSeconds(seconds);
    steps.push_back("seconds:end");
  }
  engine::Routine RealSeconds(float seconds) {
    co_await engine::WaitForRealSeconds(seconds);
    steps.push_back("real:end");
  }
  engine::Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      co_await engine::NextFrame();
      steps.push_back("frame:" + std::to_string(engine::Time::frameCount()));
    }
  }
  engine::Routine EndOfFrame() {
    co_await engine::EndOfFrame();
    steps.push_back("end:" + std::to_string(engine::Time::frameCount()));
  }
  engine::Routine Fixed() {
    co_await engine::NextFixedStep();
    steps.push_back("fixed");
  }
  engine::Routine Until() {
    // The predicate reads the member through this, so a change of flag made by the test between
    // frames is seen.
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("until:end");
  }
  engine::Routine While() {
    co_await engine::WaitWhile([this] { return flag; });
    steps.push_back("while:end");
  }
  // The name is taken by value so that it lives in the coroutine's own frame; a reference could
  // dangle by the time the routine resumes.
  engine::Routine Child(std::string name) {
    steps.push_back(name + ":begin");
    co_await engine::NextFrame();
    steps.push_back(name + ":end");
  }
  engine::Routine Parent() {
    steps.push_back("parent:begin");
    co_await Child("child");
    steps.push_back("parent:after-child");
  }
  engine::Routine Immediate() {
    co_await NoWait();
    steps.push_back("immediate:after");
  }
  engine::Routine NoWait() {
    steps.push_back("nowait");
    // Makes this a coroutine that finishes without suspending.
    co_return;
  }
  engine::Routine Failing() {
    // Waiting first moves the exception out of StartRoutine and into a later frame, where the
    // scheduler does the resuming.
    co_await engine::NextFrame();
    throw std::runtime_error("broken");
  }
  engine::Routine Forever() {
    for (;;) {
      co_await engine::NextFrame();
      steps.push_back("tick");
    }
  }
  engine::Routine StopsItself() {
    steps.push_back("self:begin");
    // Stops the routine that is running this very line. The code goes on to the next wait, and it
    // is not resumed from there.
    StopAllRoutines();
    co_await engine::NextFrame();
    steps.push_back("self:never");
  }
};

class Waiter : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Waiter, "Tests.Waiter")

 public:
  bool done = false;
  engine::Routine Wait(engine::RoutineHandle other) {
    co_await engine::WaitForRoutine(other);
    done = true;
  }
};

class RoutineTest : public EngineTest {
 protected:
  Runner* runner = world().CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScale) {
  runner->StartRoutine(runner->Seconds(0.5f));
  EXPECT_THAT(runner->steps, ElementsAre("seconds:begin"));
  engine::Time::SetTimeScale(0.5f);
  // At half speed nine frames give 0.45 s, short of 0.5, and two more give 0.55. Stepping over the
  // limit and not onto it keeps rounding out of the result.
  Frames(9, 0.1);
  EXPECT_EQ(runner->steps.size(), 1u);
  Frames(2, 0.1);
  EXPECT_THAT(runner->steps, ElementsAre("seconds:begin", "seconds:end"));
}

TEST_F(RoutineTest, RealSecondsRunWhileTimeIsFrozen) {
  engine::Time::SetTimeScale(0.0f);
  runner->StartRoutine(runner->RealSeconds(0.3f));
  Frames(4, 0.1);
  EXPECT_THAT(runner->steps, ElementsAre("real:end"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAfterUpdate) {
  runner->StartRoutine(runner->Frames(3));
  EXPECT_TRUE(runner->steps.empty());
  // The fourth frame shows that the routine is over after three.
  Frames(4);
  EXPECT_THAT(runner->steps, ElementsAre("frame:1", "frame:2", "frame:3"));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  // Uses up frame 1, so that "end:2" proves the routine resumed in the very frame after it was
  // started.
  Frame();
  runner->StartRoutine(runner->EndOfFrame());
  Frame();
  EXPECT_THAT(runner->steps, ElementsAre("end:2"));
}

TEST_F(RoutineTest, FixedStepWaitsForTheNextFixedStep) {
  runner->StartRoutine(runner->Fixed());
  // One frame of 0.01 s brings no fixed step and the second does, so frames and fixed steps are
  // seen to be counted apart.
  Frame(0.01);
  EXPECT_TRUE(runner->steps.empty());
  Frame(0.01);
  EXPECT_THAT(runner->steps, ElementsAre("fixed"));
}

TEST_F(RoutineTest, UntilAndWhileWatchTheirPredicate) {
  runner->StartRoutine(runner->Until());
  // The order matters: Until begins with the flag down and has to wait, and While begins with it
  // up and has to wait too.
  runner->flag = true;
  runner->StartRoutine(runner->While());
  Frames(2);
  EXPECT_THAT(runner->steps, ElementsAre("until:end"));
  runner->flag = false;
  Frame();
  EXPECT_THAT(runner->steps, ElementsAre("until:end", "while:end"));
}

TEST_F(RoutineTest, AWaitedRoutineRunsAsPartOfItsParent) {
  runner->StartRoutine(runner->Parent());
  EXPECT_THAT(runner->steps, ElementsAre("parent:begin", "child:begin"));
  // The child's end and the parent's next step fall in the same frame; no extra frame is lost on
  // the way back.
  Frame();
  EXPECT_THAT(runner->steps, ElementsAre("parent:begin", "child:begin", "child:end", "parent:after-child"));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AChildThatEndsAtOnceDoesNotSuspendItsParent) {
  runner->StartRoutine(runner->Immediate());
  EXPECT_THAT(runner->steps, ElementsAre("nowait", "immediate:after"));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineEndsWhenItEnds) {
  const engine::RoutineHandle other = runner->StartRoutine(runner->Frames(2));
  auto* waiter = world().CreateObject("w")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Wait(other));
  // The other routine needs two frames, and the waiter finishes in the same frame as it does.
  Frame();
  EXPECT_FALSE(waiter->done);
  Frame();
  EXPECT_TRUE(waiter->done);
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
  const engine::RoutineHandle first = runner->StartRoutine(runner->Forever());
  runner->StartRoutine(runner->Forever());
  Frame();
  // Two routines tick once a frame each: 2 after this frame, 3 after one of them is stopped, and
  // still 3 once both are.
  EXPECT_EQ(runner->steps.size(), 2u);
  runner->StopRoutine(first);
  EXPECT_FALSE(engine.routines().IsRunning(first));
  Frame();
  EXPECT_EQ(runner->steps.size(), 3u);
  runner->StopAllRoutines();
  Frame();
  EXPECT_EQ(runner->steps.size(), 3u);
  runner->steps.clear();
  runner->StartRoutine(runner->StopsItself());
  Frames(2);
  EXPECT_THAT(runner->steps, ElementsAre("self:begin"));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
  const engine::RoutineHandle parent = runner->StartRoutine(runner->Parent());
  // The parent is suspended inside the child at this point, so "child:end" would appear if the
  // child lived on.
  runner->StopRoutine(parent);
  Frames(2);
  EXPECT_THAT(runner->steps, ElementsAre("parent:begin", "child:begin"));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
  runner->StartRoutine(runner->Forever());
  runner->SetEnabled(false);
  Frame();
  EXPECT_EQ(runner->steps.size(), 1u);
  // Deactivating empties the scheduler at once, without a frame. Activating again does not bring
  // the routine back, so a new one is started to test destruction.
  runner->gameObject()->SetActive(false);
  EXPECT_EQ(engine.routines().Count(), 0u);
  runner->gameObject()->SetActive(true);
  runner->StartRoutine(runner->Forever());
  engine::Destroy(runner->gameObject());
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartARoutine) {
  runner->gameObject()->SetActive(false);
  const engine::RoutineHandle handle = runner->StartRoutine(runner->Forever());
  // A refused start gives an empty handle, which tests as false.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Routine couldn't be started because the game object 'runner' is inactive!"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  runner->StartRoutine(runner->Failing());
  // The exception must not leave the frame: it ends in the log, and the routine is removed.
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a routine of Tests.Runner on runner failed: broken"));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
