/*
 * Tests single tweens from creation to their end: the values they hand out, delays, loops, the
 * ways of killing them, and their ties to targets and to game time. Each test starts tweens
 * through Tweens, steps the manual clock in frames of 0.25 s unless told otherwise, then compares
 * what the setters and callbacks recorded. A tween first advances in a frame after its creation,
 * so the starting value itself is not among the recorded ones. The integer tests use the extremes
 * of int because arithmetic in float, or in int itself, would give other results there.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/object/World.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// Four frames cover the second and the last two must add nothing. The kill callback also fires
// when a tween ends by completing, after no call to Kill.
TEST_F(TweenTest, FloatRunsItsCourseAndCompletesOnce) {
  std::vector<float> seen;
  int completes = 0;
  int kills = 0;
  auto tween = Tweens::Float(0.0f, 10.0f, 1.0f, [&](float v) { seen.push_back(v); });
  tween->SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(6);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween->IsActive());
}

// Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float value = 0.0f;
  auto tween = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  EXPECT_EQ(tween->ease(), Ease::OutQuad);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, IntStepsHandWholeNumbers) {
  std::vector<int> seen;
  Tweens::Int(0, 3, 1.0f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
  Frames(4);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (rounds to 2), 2.25, 3
}

struct IntCase {
  const char* name;
  int from;
  int to;
  std::vector<int> expected;  // after each 0.25 s frame of a linear tween of 1 s
};

class TweenIntSteps : public TweenFixture, public ::testing::WithParamInterface<IntCase> {};

// The fifth frame comes after the end, so a repeated last value would make the lists differ in
// length.
TEST_P(TweenIntSteps, EveryStepIsTheExactValueRoundedHalfAwayFromZero) {
  const IntCase& c = GetParam();
  std::vector<int> seen;
  Tweens::Int(c.from, c.to, 1.0f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
  Frames(5);
  EXPECT_EQ(seen, c.expected);
}

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// 16'777'217 is 2^24 + 1, the first whole number a float cannot hold; its half, 8'388'608.5,
// rounds to 8'388'609. From the smallest to the largest int the distance is 2^32 - 1, which does
// not fit in an int, and the middle is -0.5, which rounds away from zero to -1. In the negative
// case -1.5 becomes -2 by the same rule, while -2.25 stays at -2.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TweenIntSteps,
    ::testing::Values(IntCase{"PastWhatAFloatHolds", 0, 16'777'217, {4'194'304, 8'388'609, 12'582'913, 16'777'217}},
                      IntCase{"UpToTheLargest", 0, kMaxInt, {536'870'912, 1'073'741'824, 1'610'612'735, kMaxInt}},
                      IntCase{"SmallestToLargest", kMinInt, kMaxInt, {-1'073'741'824, -1, 1'073'741'823, kMaxInt}},
                      IntCase{"LargestToSmallest", kMaxInt, kMinInt, {1'073'741'823, -1, -1'073'741'824, kMinInt}},
                      IntCase{"NegativeHalvesRoundDown", 0, -3, {-1, -2, -2, -3}},
                      IntCase{"NoDistance", kMinInt, kMinInt, {kMinInt, kMinInt, kMinInt, kMinInt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, IntOvershootingEasesStayInsideTheIntRangeAndEndOnTheEnd) {
  for (Ease ease : {Ease::OutBack, Ease::InBack, Ease::InOutBack, Ease::OutElastic, Ease::InElastic, Ease::OutBounce,
                    Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
    SCOPED_TRACE(static_cast<int>(ease));
    std::vector<int> up;
    std::vector<int> down;
    Tweens::Int(0, kMaxInt, 1.0f, [&](int v) { up.push_back(v); })->SetEase(ease);
    Tweens::Int(-1, kMinInt, 1.0f, [&](int v) { down.push_back(v); })->SetEase(ease);
    // The second takes 40 frames of 0.025 s; the extra one makes sure the end is reached even if
    // the summed steps fall slightly short.
    Frames(41, 0.025);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back(), kMaxInt);
    EXPECT_EQ(down.back(), kMinInt);
    // The eases that dip below the start may hand out negative values, but none as low as half the
    // range. A value wrapped round from above would be: 1.1 times the largest int wraps to about
    // -0.9 times it.
    EXPECT_TRUE(std::all_of(up.begin(), up.end(), [](int v) { return v >= -kMaxInt / 2; }));
    EXPECT_TRUE(std::all_of(down.begin(), down.end(), [](int v) { return v <= kMaxInt / 2; }));
  }
}

// The end is held to the range first and the steps are taken towards that held end. Upwards the
// distance is therefore 1, not 5: the first step is 0.25 and rounds back to kMaxInt - 1, the
// second is 0.5 and rounds up to kMaxInt. Holding just the handed-out values would give kMaxInt
// already in the first frame, after a step of 1.25.
TEST_F(TweenTest, IntRelativeEndsPastTheIntRangeAreHeldToIt) {
  std::vector<int> up;
  std::vector<int> down;
  Tweens::Int(kMaxInt - 1, 5, 1.0f, [&](int v) { up.push_back(v); })->SetEase(Ease::Linear).SetRelative();
  Tweens::Int(kMinInt + 1, -5, 1.0f, [&](int v) { down.push_back(v); })->SetEase(Ease::Linear).SetRelative();
  Frames(5);
  EXPECT_EQ(up, (std::vector<int>{kMaxInt - 1, kMaxInt, kMaxInt, kMaxInt}));
  EXPECT_EQ(down, (std::vector<int>{kMinInt + 1, kMinInt, kMinInt, kMinInt}));
}

// The second round runs backwards, so the last value is the start. A start kept as a float would
// come back as 16'777'216.
TEST_F(TweenTest, IntYoyoComesBackToExactlyTheStart) {
  std::vector<int> seen;
  Tweens::Int(16'777'217, kMaxInt, 0.5f, [&](int v) { seen.push_back(v); })->SetLoops(2, LoopType::Yoyo);
  Frames(5);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 16'777'217);
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
  GameObject* box = World::Current().CreateObject("box");
  box->transform()->SetLocalPosition({1, 0, 0});
  // No start is given, so it is taken from the transform when the delay is over. From 2 to 3 the
  // middle is 2.5; a start read at creation would give 2 there, the middle of 1 to 3.
  auto tween = Tweens::LocalMove(*box->transform(), {3, 0, 0}, 0.5f);
  tween->SetEase(Ease::Linear).SetDelay(0.5f);
  Frame();
  box->transform()->SetLocalPosition({2, 0, 0});  // moved during the delay: the start is read later
  Frame();
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 2.0f);
  Frame();
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 2.5f);
  Frame();
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 3.0f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> expected;  // value after each 0.25 s frame of a 0..1 tween of 0.5 s
  bool stillActive;
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayRoundsAsAsked) {
  const LoopCase& c = GetParam();
  std::vector<float> seen;
  float value = 0.0f;
  auto tween = Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
  tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    Frame();
    seen.push_back(value);
  }
  EXPECT_EQ(seen, c.expected);
  EXPECT_EQ(tween->IsActive(), c.stillActive);
}

// A frame that lands exactly on the end of a round shows that round's end value, so Restart gives
// 1 at 0.5 s and not 0. The fifth value of the finite cases shows that a finished tween writes
// nothing more. The infinite case runs four rounds and must still be active.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"Restart", 2, LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}, false},
                      LoopCase{"Yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
                      LoopCase{"InfiniteYoyo", Tween::kInfiniteLoops, LoopType::Yoyo,
                               {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  int completes = 0;
  auto tween = Tweens::Float(0.0f, 1.0f, 0.25f, [](float) {});
  tween->SetLoops(-1).OnComplete([&] { ++completes; });
  // Forty frames are forty whole rounds, since each round is as long as a frame.
  Frames(40);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(completes, 0);
}

// Killing from inside the tween's own callback must be allowed, and the second Kill must do
// nothing. A plain Kill reports the kill but not a completion.
TEST_F(TweenTest, KillFromItsOwnUpdateStopsItAtOnce) {
  int updates = 0;
  int completes = 0;
  int kills = 0;
  TweenPtr tween = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {});
  tween->OnUpdate([&] {
    ++updates;
    tween->Kill();
    tween->Kill();
  });
  tween->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(6);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
}

// Kill(true) asks for completion while the completion is already being reported, so without a
// guard the callback would call itself again.
TEST_F(TweenTest, KillFromItsOwnCompleteKillsOnce) {
  int completes = 0;
  int kills = 0;
  TweenPtr tween = Tweens::Float(0.0f, 1.0f, 0.25f, [](float) {});
  tween->OnComplete([&] {
    ++completes;
    tween->Kill(true);
  });
  tween->OnKill([&] { ++kills; });
  Frames(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
}

// Completing a looping tween this way goes to its end value, 4, even for Yoyo, and fires the
// complete callback that endless loops do not reach by themselves.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float value = 0.0f;
  int completes = 0;
  auto tween = Tweens::Float(0.0f, 4.0f, 10.0f, [&](float v) { value = v; });
  tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  Frame();
  tween->Kill(true);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTweensRunning) {
  GameObject* a = World::Current().CreateObject("a");
  GameObject* b = World::Current().CreateObject("b");
  auto moveA = Tweens::LocalMove(*a->transform(), {1, 0, 0}, 1.0f);
  auto scaleA = Tweens::Scale(*a->transform(), 2.0f, 1.0f);
  auto moveB = Tweens::LocalMove(*b->transform(), {1, 0, 0}, 1.0f);
  Frame();
  EXPECT_TRUE(Tweens::IsTweening(a->transform()));
  // The count returned covers the move and the scale, which share the same transform as their
  // target.
  EXPECT_EQ(Tweens::KillTweensOf(a->transform()), 2);
  EXPECT_FALSE(moveA->IsActive());
  EXPECT_FALSE(scaleA->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(a->transform()));
  EXPECT_TRUE(moveB->IsActive());
}

// The single call is the update of the first frame. Once the target is gone even the kill callback
// stays silent, so callbacks that use the target do not run after it.
TEST_F(TweenTest, ADestroyedTargetKillsItsTweenWithoutCallbacks) {
  GameObject* box = World::Current().CreateObject("box");
  int calls = 0;
  auto tween = Tweens::LocalMove(*box->transform(), {1, 0, 0}, 1.0f);
  tween->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Frame();
  EXPECT_EQ(calls, 1);
  World::Current().Destroy(box);
  Frames(5);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillingATweenOfADestroyedTargetCallsNothing) {
  GameObject* box = World::Current().CreateObject("box");
  int calls = 0;
  auto tween = Tweens::Scale(*box->transform(), 2.0f, 1.0f);
  tween->OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  World::Current().Destroy(box);
  // No frame passes between Destroy and Kill, so the tween has to notice the lost target here and
  // not just when it is stepped.
  tween->Kill(true);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ADelayedCallBoundToAnOwnerDiesWithIt) {
  GameObject* owner = World::Current().CreateObject("owner");
  bool ran = false;
  // A delayed call has no target of its own; SetTarget ties its life to the owner. The frames
  // below go well past 0.5 s.
  Tweens::DelayedCall(0.5f, [&] { ran = true; })->SetTarget(owner);
  Frame();
  World::Current().Destroy(owner);
  Frames(4);
  EXPECT_FALSE(ran);
}

TEST_F(TweenTest, RealTimeRunsWhileTheGameIsPaused) {
  Time::SetTimeScale(0.0f);
  float scaled = 0.0f;
  float real = 0.0f;
  int calls = 0;
  Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
  Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { real = v; })->SetEase(Ease::Linear).SetRealTime();
  // These two calls differ just in the last argument, and with the time scale at 0 exactly one of
  // them runs.
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Tweens::DelayedCall(0.5f, [&] { ++calls; }, false);
  Frames(2);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  bool otherRan = false;
  // The throwing call is made first, so the second one shows that the rest of the same frame is
  // still worked through.
  Tweens::DelayedCall(0.25f, [] { throw std::runtime_error("boom"); });
  Tweens::DelayedCall(0.25f, [&] { otherRan = true; });
  Frame();
  EXPECT_TRUE(otherRan);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween's complete callback failed: boom"));
}

// The call fires in the first frame and the new tween takes its two steps in the next two. Had it
// also been stepped in the first frame, 0.5 s would have been used up one frame early and the test
// could not tell, so the values alone are compared.
TEST_F(TweenTest, ATweenStartedFromACallbackBeginsNextFrame) {
  std::vector<float> seen;
  Tweens::DelayedCall(0.25f, [&] {
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
  });
  Frames(3);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenTest, RelativeMoveAlongOneLocalAxis) {
  GameObject* arrow = World::Current().CreateObject("arrow");
  arrow->transform()->SetLocalPosition({1, 2, 3});
  Tweens::LocalMoveAxis(*arrow->transform(), TweenAxis::Y, 0.5f, 0.5f)->SetRelative().SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(arrow->transform()->localPosition(), (Vector3{1, 2.5f, 3}));
}

// A turn to 350 degrees is the same pose as -10, so halfway along the short way is -5.
TEST_F(TweenTest, ShortestRotationTakesTheShortWay) {
  GameObject* door = World::Current().CreateObject("door");
  Tweens::LocalRotate(*door->transform(), {0, 350, 0}, 1.0f)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(Quaternion::Angle(door->transform()->localRotation(), Quaternion::Euler(0, -5, 0)), 0.0f, 0.1f);
}

// Euler mode interpolates the angles themselves, so halfway is 175 degrees and not -5.
TEST_F(TweenTest, EulerRotationTurnsEveryDegreeAsked) {
  GameObject* wheel = World::Current().CreateObject("wheel");
  Tweens::LocalRotate(*wheel->transform(), {0, 350, 0}, 1.0f, RotateMode::Euler)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::Euler(0, 175, 0)), 0.0f, 0.1f);
}

TEST_F(TweenTest, PunchScaleSwingsAndComesBackToItsStart) {
  GameObject* rung = World::Current().CreateObject("rung");
  float largest = 1.0f;
  float smallest = 1.0f;
  auto tween = Tweens::PunchScale(*rung->transform(), {0.1f, 0.1f, 0.1f}, 1.0f, 5, 0.5f);
  // The update callback reads the scale the tween has just set, so the extremes cover every frame.
  // The upper limit is the start plus the punch, 1 + 0.1.
  tween->SetEase(Ease::Linear).OnUpdate([&] {
    largest = std::max(largest, rung->transform()->localScale().x);
    smallest = std::min(smallest, rung->transform()->localScale().x);
  });
  Frames(100, 0.01);
  EXPECT_EQ(rung->transform()->localScale(), Vector3::One());
  EXPECT_GT(largest, 1.07f);
  EXPECT_LE(largest, 1.1f);
  EXPECT_LT(smallest, 0.98f);    // swings past the start...
  EXPECT_GT(smallest, 0.95f);    // ...by half as far, with elasticity 0.5
}

}  // namespace
}  // namespace engine
