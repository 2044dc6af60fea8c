/*
 * Checks the processes that move a number, a vector or a graphic's colour from a start to an end,
 * by stepping a ProcessManager by hand and reading the value after each step. Some run for a
 * duration and some at a speed. The duration kind ends in the update that reaches its end, while
 * the linear kind arrives in one update and ends in the next. The engine in the fixture supplies
 * real objects, so that a graphic can be destroyed under a running fade. Its own steps do not
 * advance the processes.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Runtime/Process/ProcessManager.h"
#include "core/Runtime/Process/Sample/FadeInProcess.h"
#include "core/Runtime/Process/Sample/FadeOutProcess.h"
#include "core/Runtime/Process/Sample/InterpolateProcess.h"
#include "core/Runtime/Process/Sample/LinearInterpolateProcess.h"
#include "core/Runtime/Process/Sample/SpriteFadeProcess.h"
#include "core/Runtime/Process/Sample/Vector3InterpolateProcess.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "tests/core/Runtime/Process/Sample/TestGraphic.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using namespace ZorvGame::Core::Runtime::Process;

class InterpolationProcessesTest : public ::testing::Test {
 protected:
  TestGraphic* MakeGraphic() { return runtime.world().CreateObject("graphic")->AddComponent<TestGraphic>(); }
  // Destroying an object only marks it until the engine has run a frame. The clock advance and the
  // step make the graphic really gone before the test goes on.
  void Destroy(TestGraphic* graphic) {
    runtime.world().Destroy(graphic->gameObject());
    clock.Advance(0.02);
    runtime.Step();
  }

  engine::ManualClock clock;
  // The engine is built from the clock, so the clock has to stay declared above it: members are
  // initialised in the order of their declaration.
  engine::Engine runtime{clock};
  ProcessManager manager;
};

TEST_F(InterpolationProcessesTest, InterpolatesOverItsDuration) {
  auto process = std::make_shared<InterpolateProcess>(2.0f, 10.0f, 20.0f);
  manager.LaunchProcess(process);
  manager.UpdateProcesses(0.5f);
  // A quarter of the two seconds has passed, so the value is 10 + 0.25 * 10 = 12.5. The next
  // update brings the time to 2.5 seconds, past the duration, and the value stays at 20.
  EXPECT_FLOAT_EQ(process->CurrentValue(), 12.5f);
  EXPECT_FLOAT_EQ(process->TimePortion(), 0.25f);
  manager.UpdateProcesses(2.0f);
  EXPECT_FLOAT_EQ(process->CurrentValue(), 20.0f);
  EXPECT_TRUE(manager.Processes().empty());
}

// The done fraction used to be 0 / 0 for a duration of zero, leaving the
// value (and a faded alpha) not a number.
TEST_F(InterpolationProcessesTest, AZeroDurationFinishesAtOnceOnItsEnd) {
  TestGraphic* graphic = MakeGraphic();
  auto fade = std::make_shared<FadeInProcess<TestGraphic>>(0.0f, graphic);
  manager.LaunchProcess(fade);
  // An update of zero seconds is enough to finish. The fade-in goes from alpha 1 to alpha 0, so
  // its end is 0.
  manager.UpdateProcesses(0.0f);
  EXPECT_TRUE(manager.Processes().empty());
  EXPECT_FLOAT_EQ(fade->CurrentValue(), 0.0f);
  EXPECT_FLOAT_EQ(graphic->color().a, 0.0f);
}

TEST_F(InterpolationProcessesTest, FadeFormsStartAndEndWhereTheySay) {
  TestGraphic* graphic = MakeGraphic();  // alpha 0.5
  using In = FadeInProcess<TestGraphic>;
  using Out = FadeOutProcess<TestGraphic>;
  // The type of the third argument picks the form: a bool says whether to start from the graphic's
  // current alpha, a float gives an end, or a start when another float follows. Without either, a
  // fade-in runs from 1 to 0 and a fade-out from 0 to 1.
  const struct {
    const char* form;
    std::shared_ptr<InterpolateProcess> fade;
    float start;
    float end;
  } cases[] = {
      {"in", std::make_shared<In>(1.0f, graphic), 1.0f, 0.0f},
      {"in from current", std::make_shared<In>(1.0f, graphic, true), 0.5f, 0.0f},
      {"in not from current", std::make_shared<In>(1.0f, graphic, false), 1.0f, 0.0f},
      {"in to end", std::make_shared<In>(1.0f, graphic, 0.25f), 1.0f, 0.25f},
      {"in start to end", std::make_shared<In>(1.0f, graphic, 0.75f, 0.25f), 0.75f, 0.25f},
      {"in current to end", std::make_shared<In>(1.0f, graphic, 0.25f, true), 0.5f, 0.25f},
      {"out", std::make_shared<Out>(1.0f, graphic), 0.0f, 1.0f},
      {"out from current", std::make_shared<Out>(1.0f, graphic, true), 0.5f, 1.0f},
      {"out not from current", std::make_shared<Out>(1.0f, graphic, false), 0.0f, 1.0f},
      {"out to end", std::make_shared<Out>(1.0f, graphic, 0.75f), 0.0f, 0.75f},
      {"out start to end", std::make_shared<Out>(1.0f, graphic, 0.25f, 0.75f), 0.25f, 0.75f},
      {"out current to end", std::make_shared<Out>(1.0f, graphic, 0.75f, true), 0.5f, 0.75f},
  };
  for (const auto& c : cases) {
    // The case before left the alpha at its own end, so it goes back to 0.5, the value it also had
    // when the fades were built. The "current" forms expect that 0.5 as their start.
    graphic->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    manager.LaunchProcess(c.fade);
    // A zero-second update writes the starting alpha without moving on, which makes the start
    // visible on the graphic.
    manager.UpdateProcesses(0.0f);
    EXPECT_FLOAT_EQ(graphic->color().a, c.start) << c.form;
    manager.UpdateProcesses(0.5f);
    // Halfway through one second the alpha is the mean of both ends, for example (0.75 + 0.25) / 2
    // = 0.5 for "in start to end".
    EXPECT_FLOAT_EQ(graphic->color().a, (c.start + c.end) / 2) << c.form;
    manager.UpdateProcesses(0.5f);
    EXPECT_FLOAT_EQ(graphic->color().a, c.end) << c.form;
    // Putting the alpha back to 0.5 leaves red, green and blue as the only possible difference, so
    // this checks that a fade touches nothing but alpha.
    EXPECT_EQ(graphic->color().WithAlpha(0.5f), engine::Color(0.2f, 0.4f, 0.6f, 0.5f)) << c.form;
    EXPECT_TRUE(manager.Processes().empty()) << c.form;
  }
}

// Fading a graphic that was destroyed used to fail on the dead graphic.
TEST_F(InterpolationProcessesTest, AFadeCancelsItselfOnceItsGraphicIsGone) {
  TestGraphic* graphic = MakeGraphic();
  auto fade = std::make_shared<FadeOutProcess<TestGraphic>>(1.0f, graphic);
  // The attached process would follow a fade that ends normally. The empty list below shows that a
  // cancelled fade does not start it.
  fade->Attach(std::make_shared<InterpolateProcess>(1.0f, 0.0f, 1.0f));
  manager.LaunchProcess(fade);
  Destroy(graphic);
  // The capture begins after the destruction, so the line it finds comes from the update that
  // cancels the fade.
  engine::LogCapture log;
  manager.UpdateProcesses(0.1f);
  EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
  EXPECT_TRUE(manager.Processes().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
}

TEST_F(InterpolationProcessesTest, LinearMovesAtItsSpeedUntilWithinEpsilon) {
  auto move = std::make_shared<LinearInterpolateProcess>(0.0f, 1.0f, 2.0f, 0.05f);
  std::vector<float> reports;
  move->TimeUpdateCallback().Add([&reports](float current) { reports.push_back(current); });
  manager.LaunchProcess(move);
  for (int i = 0; i < 5 && !manager.Processes().empty(); ++i) manager.UpdateProcesses(0.25f);
  // At speed 2 each update of 0.25 s moves 0.5. The second one arrives at 1, and the third finds
  // the distance within 0.05, reports 1 once more and ends the process.
  EXPECT_THAT(reports, ElementsAre(FloatEq(0.5f), FloatEq(1.0f), FloatEq(1.0f)));
  EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(InterpolationProcessesTest, LinearWithItsSpeedPointingAwayNeverEnds) {
  auto move = std::make_shared<LinearInterpolateProcess>(0.0f, 1.0f, -1.0f, 0.05f);
  manager.LaunchProcess(move);
  for (int i = 0; i < 100; ++i) manager.UpdateProcesses(0.1f);
  EXPECT_EQ(move->State(), ProcessState::STARTED);
  // A hundred steps of 0.1 s at speed -1 add up to -10, away from the end at 1. The tolerance
  // allows for the rounding of a hundred float additions. A caller has to give a speed whose sign
  // points at the end.
  EXPECT_NEAR(move->Current(), -10.0f, 1e-3f);
}

// A step longer than the rest of the way used to jump past the end, after
// which the distance only grew and the move never ended.
TEST_F(InterpolationProcessesTest, LinearStepPastTheEndStopsOnIt) {
  auto move = std::make_shared<LinearInterpolateProcess>(0.0f, 1.0f, 100.0f, 0.01f);
  manager.LaunchProcess(move);
  // One step covers 100 * 0.02 = 2, twice the way, so the value is held at 1. The process is over
  // only after the next update finds it there.
  manager.UpdateProcesses(0.02f);
  EXPECT_FLOAT_EQ(move->Current(), 1.0f);
  manager.UpdateProcesses(0.02f);
  EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(InterpolationProcessesTest, EasedVectorWaitsOutItsDelayAndLandsOnTarget) {
  auto move = std::make_shared<Vector3InterpolateProcess>();
  int completed = 0;
  // The arguments are start, end, duration, delay, easing curve and completion callback. The curve
  // receives the done fraction and returns the fraction of the way to cover.
  move->SetInfo({0, 0, 0}, {4, 8, 0}, 1.0f, 0.5f, [](float k) { return k * k; }, [&completed] { ++completed; });
  manager.LaunchProcess(move);
  manager.UpdateProcesses(0.25f);
  manager.UpdateProcesses(0.25f);  // the delay ends here
  // The update that uses up the delay moves nothing yet, so the value is still the start.
  EXPECT_EQ(move->Current(), engine::Vector3(0, 0, 0));
  manager.UpdateProcesses(0.5f);
  // Half the duration gives k = 0.5, which the curve turns into 0.25, and a quarter of (4, 8, 0)
  // is (1, 2, 0).
  EXPECT_EQ(move->Current(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(completed, 0);
  manager.UpdateProcesses(0.5f);
  EXPECT_EQ(move->Current(), engine::Vector3(4, 8, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(InterpolationProcessesTest, VectorWithoutACurveIsLinearAndOfZeroDurationEndsAtOnce) {
  auto linear = std::make_shared<Vector3InterpolateProcess>();
  // Both callbacks may be null: the curve then counts as linear, so 0.25 of the way to 2 is 0.5,
  // and nothing is called at the end.
  linear->SetInfo({0, 0, 0}, {2, 0, 0}, 1.0f, 0.0f, nullptr, nullptr);
  manager.LaunchProcess(linear);
  manager.UpdateProcesses(0.25f);
  EXPECT_EQ(linear->Current(), engine::Vector3(0.5f, 0, 0));

  auto instant = std::make_shared<Vector3InterpolateProcess>();
  instant->SetInfo({0, 0, 0}, {2, 0, 0}, 0.0f, 0.0f, nullptr, nullptr);
  manager.LaunchProcess(instant);
  // The linear move is still running in the same manager, and a step of zero seconds leaves it
  // where it is while the instant one finishes.
  manager.UpdateProcesses(0.0f);
  EXPECT_EQ(instant->Current(), engine::Vector3(2, 0, 0));
  EXPECT_FALSE(std::isnan(instant->Current().x));
}

TEST_F(InterpolationProcessesTest, SpriteFadeTurnsWhiteAndFadesToItsTarget) {
  TestGraphic* sprite = MakeGraphic();  // alpha 0.5
  auto fade = std::make_shared<SpriteFadeProcess<TestGraphic>>();
  int completed = 0;
  // Here the target alpha comes before the duration and the delay. No start is given: the fade
  // begins at the sprite's own alpha.
  fade->SetInfo(sprite, 1.0f, 1.0f, 0.0f, [&completed] { ++completed; });
  manager.LaunchProcess(fade);
  manager.UpdateProcesses(0.5f);
  // The colour turns white at once and is not blended, while the alpha goes from 0.5 towards 1 and
  // stands at 0.75 halfway.
  EXPECT_EQ(sprite->color(), engine::Color(1, 1, 1, 0.75f));
  manager.UpdateProcesses(0.5f);
  EXPECT_EQ(sprite->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(completed, 1);
}

// With the sprite gone at the end, the fade used to report completion and
// then stay listed, terminating again every step.
TEST_F(InterpolationProcessesTest, SpriteFadeWhoseSpriteIsGoneCancelsWithoutCompleting) {
  TestGraphic* sprite = MakeGraphic();
  auto fade = std::make_shared<SpriteFadeProcess<TestGraphic>>();
  int completed = 0;
  // With a duration of 0.1 s, the first update of 0.5 s already passes the end, the moment at
  // which completion would be reported. The second update shows that nothing happens again
  // afterwards.
  fade->SetInfo(sprite, 0.0f, 0.1f, 0.0f, [&completed] { ++completed; });
  manager.LaunchProcess(fade);
  Destroy(sprite);
  manager.UpdateProcesses(0.5f);
  manager.UpdateProcesses(0.5f);
  EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(manager.Processes().empty());
}

}  // namespace
