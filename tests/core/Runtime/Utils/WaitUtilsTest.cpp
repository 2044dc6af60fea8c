/*
 * Runs coroutines on an engine stepped by hand to check that one shared wait serves several awaits
 * and several objects, that timed waits follow the time scale, and that the frame wait resumes
 * once per frame. A Waiter notes each resume as a count or a frame number, and the tests compare
 * those notes after a known number of steps. The last test reads stored values and needs no
 * engine.
 */
#include "core/Runtime/Utils/WaitUtils.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "engine/loop/Time.h"

namespace {

using ZorvGame::Core::Runtime::Utils::CachedWait;
using ZorvGame::Core::Runtime::Utils::WaitUtils;

class Waiter : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Waiter, "Tests.Waiter")

 public:
  int resumed = 0;
  std::vector<std::uint64_t> frames;

  // Awaits the same wait object twice, so the second await must count its full time again.
  engine::Routine WaitTwice(CachedWait wait) {
    co_await wait;
    ++resumed;
    co_await wait;
    ++resumed;
  }
  engine::Routine WaitForFrames() {
    co_await WaitUtils::WaitForFrame;
    frames.push_back(engine::Time::frameCount());
    co_await WaitUtils::WaitForFrame;
    frames.push_back(engine::Time::frameCount());
  }
};

using WaitUtilsTest = EngineFixture;

TEST_F(WaitUtilsTest, ASharedWaitCanBeAwaitedAgainAndAgain) {
  auto* a = world().CreateObject("a")->AddComponent<Waiter>();
  auto* b = world().CreateObject("b")->AddComponent<Waiter>();
  a->StartRoutine(a->WaitTwice(WaitUtils::Wait0p1Sec));
  b->StartRoutine(b->WaitTwice(WaitUtils::Wait0p1Sec));
  // Four steps make 0.08 seconds, short of 0.1, and two more make 0.12, which is past it.
  for (int i = 0; i < 4; ++i) Step(0.02);
  EXPECT_EQ(a->resumed, 0);
  for (int i = 0; i < 2; ++i) Step(0.02);
  EXPECT_EQ(a->resumed, 1);
  EXPECT_EQ(b->resumed, 1);
  for (int i = 0; i < 6; ++i) Step(0.02);
  EXPECT_EQ(a->resumed, 2);
}

TEST_F(WaitUtilsTest, ASharedWaitCountsScaledGameSeconds) {
  auto* waiter = world().CreateObject("w")->AddComponent<Waiter>();
  engine::Time::SetTimeScale(0.5f);
  waiter->StartRoutine(waiter->WaitTwice(WaitUtils::Wait0p1Sec));
  // At half speed eight steps give 0.08 game seconds although 0.16 have passed, and twelve give
  // 0.12.
  for (int i = 0; i < 8; ++i) Step(0.02);
  EXPECT_EQ(waiter->resumed, 0);
  for (int i = 0; i < 4; ++i) Step(0.02);
  EXPECT_EQ(waiter->resumed, 1);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(WaitUtilsTest, WaitForFrameResumesAtTheEndOfEachFrame) {
  auto* waiter = world().CreateObject("w")->AddComponent<Waiter>();
  // The first frame passes before the routine starts, so its two resumes fall in frames 2 and 3.
  Step();
  waiter->StartRoutine(waiter->WaitForFrames());
  Step();
  Step();
  EXPECT_THAT(waiter->frames, ::testing::ElementsAre(2u, 3u));
}

TEST(WaitUtilsValues, TheOddDurationsAreTheStoredOnes) {
  EXPECT_FLOAT_EQ(WaitUtils::Wait0p66Sec.seconds(), 0.667f);
  EXPECT_FLOAT_EQ(WaitUtils::Wait1p3Sec.seconds(), 1.333f);
  EXPECT_FLOAT_EQ(WaitUtils::Wait1p533Sec.seconds(), 1.533f);
  EXPECT_FLOAT_EQ(WaitUtils::Text.seconds(), 0.08f);
  EXPECT_FLOAT_EQ(WaitUtils::Wait0p25Secs.seconds(), 0.25f);
  EXPECT_FLOAT_EQ(WaitUtils::Wait8Secs.seconds(), 8.0f);
  EXPECT_TRUE(WaitUtils::WaitForFrame.waitsForEndOfFrame());
  EXPECT_FALSE(WaitUtils::Wait0Sec.waitsForEndOfFrame());
}

}  // namespace
