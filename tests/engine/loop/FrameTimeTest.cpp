/*
 * Feeds the engine frames of chosen length and checks the fixed steps, the clocks and the posted
 * callbacks that come out of them. The tests run frames through the fixture's Frame and Frames,
 * then read engine::Time, the engine itself or a FixedCounter placed in the world. Time settings
 * are changed between frames and show in the frames that follow.
 */
#include "support/EngineFixture.h"

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"

using enginetest::EngineTest;
using enginetest::Probe;

namespace {

class FixedCounter : public engine::Behaviour {
  ENGINE_BEHAVIOUR(FixedCounter, "Tests.FixedCounter")

 public:
  int steps = 0;
  float seenDelta = 0.0f;
  void FixedUpdate() override {
    ++steps;
    // Read inside the fixed step, where deltaTime is expected to be the fixed step's length and
    // not the frame's.
    seenDelta = engine::Time::deltaTime();
  }
};

class FrameTimeTest : public EngineTest {};

struct FixedCase {
  double frame;
  int frames;
  int expectedSteps;
};

class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsFollowAccumulatedScaledTime) {
  const FixedCase c = GetParam();
  auto* counter = world().CreateObject("c")->AddComponent<FixedCounter>();
  // A frame of no length adds no time, so the steps counted come from the frames of the case
  // alone.
  Frame(0.0);
  Frames(c.frames, c.frame);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
  }
}

// Steps are total time over 0.02 s: ten frames of 0.01 s make 0.1 s and 5 steps, sixty of 1/60 s
// make 50. The capped frame gives 0.333 / 0.02 = 16.7, so 16 whole steps.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(FixedCase{0.02, 10, 10}, FixedCase{0.01, 10, 5}, FixedCase{0.05, 4, 10},
                                           FixedCase{1.0 / 60.0, 60, 50},
                                           // a long hitch is capped at a third of a second
                                           FixedCase{2.0, 1, 16}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(FrameTimeTest, ScaledAndUnscaledTimeDivergeWithTheTimeScale) {
  Frame(0.1);
  engine::Time::SetTimeScale(0.5f);
  Frame(0.1);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
  // 0.1 s at full scale plus 0.1 s at half scale is 0.15 s, while the unscaled clocks count 0.2 s.
  EXPECT_NEAR(engine::Time::time(), 0.15, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.2, 1e-9);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.2, 1e-9);
  engine::Time::SetTimeScale(0.0f);
  Frame(0.1);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
  EXPECT_EQ(engine::Time::frameCount(), 3u);
}

TEST_F(FrameTimeTest, TheFixedStepCanBeChanged) {
  engine::Time::SetFixedDeltaTime(0.1f);
  auto* counter = world().CreateObject("c")->AddComponent<FixedCounter>();
  // 10 x 0.05 s is 0.5 s, which holds five steps of 0.1 s.
  Frames(10, 0.05);
  EXPECT_EQ(counter->steps, 5);
}

TEST_F(FrameTimeTest, TargetFrameRateAndQuitAreApplicationState) {
  engine::Application::SetTargetFrameRate(60);
  EXPECT_EQ(engine.targetFrameRate(), 60);
  EXPECT_FALSE(engine.quitRequested());
  engine::Application::Quit();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(FrameTimeTest, PostedCallbacksRunAtTheNextFrameStartUnlessTheirOwnerIsGone) {
  std::vector<std::string> ran;
  Probe* owner = Spawn("owner");
  engine.Post([&] { ran.push_back("free"); });
  engine.Post(*owner, [&] { ran.push_back("owned"); });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"free", "owned"}));
  // The owner is destroyed before the next frame starts, so this callback is dropped and the list
  // stays at two entries.
  engine.Post(*owner, [&] { ran.push_back("late"); });
  engine::Destroy(owner->gameObject());
  Frame();
  Frame();
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
