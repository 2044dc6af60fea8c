/*
 * Tests sequences, which lay tweens, pauses and callbacks out on one timeline, by stepping the
 * engine's clock by hand and reading what the parts wrote. Most tests use linear parts with
 * lengths that divide evenly into frames, so the value at each frame can be worked out by hand.
 * The fixture's floats and event list are written from inside tween callbacks, and the order of
 * the events matters as much as their presence.
 */
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/object/World.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

// A pulse laid out as the counters use it: grow joined with a tint, a hold,
// then shrink joined with the tint back, and a closing callback.
class SequenceTest : public TweenFixture {
 protected:
  // The setter keeps a reference to the target float, so that float must outlive the tween. The
  // linear ease replaces the default OutQuad, which would bend the expected values.
  Tweens::FloatTween Linear(float from, float to, float duration, float& into) {
    auto tween = Tweens::Float(from, to, duration, [&into](float v) { into = v; });
    tween->SetEase(Ease::Linear);
    return tween;
  }

  // The timeline is 0 to 0.25 grow, 0.25 to 0.75 hold, 0.75 to 1 shrink, with the closing callback
  // at 1. A Join shares the start of the Append before it and so adds no length.
  SequencePtr Pulse() {
    auto sequence = Tweens::NewSequence();
    sequence->Append(Linear(1, 2, 0.25f, scale))
        .Join(Linear(0, 1, 0.25f, tint))
        .AppendInterval(0.5f)
        .Append(Linear(2, 1, 0.25f, scale))
        .Join(Linear(1, 0, 0.25f, tint))
        .AppendCallback([this] { events.push_back("closed at " + std::to_string(scale)); });
    sequence->OnComplete([this] { events.push_back("complete"); });
    return sequence;
  }

  float scale = 1.0f;
  float tint = 0.0f;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, JoinsRunTogetherAndIntervalsHold) {
  auto sequence = Pulse();
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
  // One pair per 0.125 s frame: the second ends the growth, the sixth falls at 0.75 where the hold
  // ends, and the seventh is halfway through the shrink.
  const std::vector<std::pair<float, float>> expected = {
      {1.5f, 0.5f}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1.5f, 0.5f}, {1, 0}};
  for (const auto& [s, t] : expected) {
    Frame(0.125);
    EXPECT_FLOAT_EQ(scale, s);
    EXPECT_FLOAT_EQ(tint, t);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"closed at 1.000000", "complete"}));
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, InsertPlacesAtATimeAndCallbacksFireAsTheirTimeIsPassed) {
  std::vector<std::string> order;
  float a = 0.0f;
  auto sequence = Tweens::NewSequence();
  sequence->InsertCallback(0.0f, [&] { order.push_back("at 0"); });
  sequence->Insert(0.5f, Linear(0, 1, 0.5f, a));
  sequence->InsertCallback(0.25f, [&] { order.push_back("at 0.25"); });
  // One 0.25 s frame passes both callback times, so both fire in it, in time order.
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"at 0", "at 0.25"}));
  EXPECT_FLOAT_EQ(a, 0.0f);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(a, 0.5f);
}

// Frames fall at 0.25, 0.5, 0.75 and 1 s over two rounds of 0.5 s, so the callback at the end of a
// round must fire again in the second.
TEST_F(SequenceTest, RestartLoopsReplayPartsAndCallbacks) {
  int calls = 0;
  float a = 0.0f;
  auto sequence = Tweens::NewSequence();
  sequence->Append(Linear(0, 1, 0.5f, a)).AppendCallback([&] { ++calls; });
  sequence->SetLoops(2);
  Frame();
  EXPECT_FLOAT_EQ(a, 0.5f);
  Frame();
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_FLOAT_EQ(a, 0.5f);
  Frame();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
  auto sequence = Pulse();
  // The kill comes in the fourth frame, during the hold, so scale stays at 2 and neither the
  // closing callback nor the completion is heard.
  sequence->InsertCallback(0.5f, [&] { sequence->Kill(); });
  Frames(8, 0.125);
  EXPECT_FLOAT_EQ(scale, 2.0f);
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SequenceTest, APartWhoseTargetIsDestroyedKillsTheSequenceQuietly) {
  GameObject* label = World::Current().CreateObject("label");
  auto sequence = Pulse();
  sequence->Append(Tweens::Scale(*label->transform(), 2.0f, 0.25f));
  Frame(0.125);
  World::Current().Destroy(label);
  // These frames run past the whole 1.25 s timeline, so a sequence still alive would have recorded
  // its events.
  Frames(10, 0.125);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SequenceTest, ATweenThatAlreadyRunsIsLeftOutWithAWarning) {
  LogCapture log;
  float a = 0.0f;
  auto running = Linear(0, 1, 1.0f, a);
  Frame();
  auto sequence = Tweens::NewSequence();
  sequence->Append(running);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sequence was given a tween that has already started; it was left out"));
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(a, 0.5f);  // still run by the system on its own
}

TEST_F(SequenceTest, ARealTimeSequenceRunsWhileTimeIsStopped) {
  Time::SetTimeScale(0.0f);
  auto sequence = Pulse();
  sequence->SetRealTime();
  Frames(8, 0.125);
  EXPECT_EQ(events, (std::vector<std::string>{"closed at 1.000000", "complete"}));
}

// The callback owns the sequence that owns it, a reference cycle that shared_ptr cannot break by
// itself. The weak pointer expires only if the callbacks are let go when the sequence finishes.
TEST_F(SequenceTest, ASequenceHoldingItselfInACallbackIsFreedOnceDone) {
  std::weak_ptr<Sequence> watch;
  {
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.25f).AppendCallback([sequence] { sequence->IsActive(); });
    watch = sequence;
  }
  Frames(2);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
