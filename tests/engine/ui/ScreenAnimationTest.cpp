/*
 * Checks when a panel's show and hide animations raise their events, change its opacity and switch
 * its object off. A log component is bound to the four events, and each test compares the whole
 * sequence it heard. Instant calls are checked without stepping; timed ones advance in frames of a
 * quarter second, so the delays and durations are mostly multiples of that. A fresh panel counts
 * as visible, which is why the tests of showing hide it first and clear the log.
 */
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenAnimation.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Writes down the panel's events, bound as method listeners the way a scene binds them.
class EventLog : public Behaviour {
  ENGINE_BEHAVIOUR(EventLog, "Tests.EventLog")

 public:
  std::vector<std::string> seen;
  void InStart() { seen.push_back("in start"); }
  void InFinish() { seen.push_back("in finish"); }
  void OutStart() { seen.push_back("out start"); }
  void OutFinish() { seen.push_back("out finish"); }

  void Bind(ScreenAnimation& panel) {
    panel.onInAnimationStart.AddListener(this, &EventLog::InStart);
    panel.onInAnimationFinish.AddListener(this, &EventLog::InFinish);
    panel.onOutAnimationStart.AddListener(this, &EventLog::OutStart);
    panel.onOutAnimationFinish.AddListener(this, &EventLog::OutFinish);
  }
};

class ScreenAnimationTest : public UiFixture {
 protected:
  void SetUp() override {
    object = MakeWidget("panel", MakeCanvas("screens", 3), {0, 0, 500, 500});
    panel = object->AddComponent<ScreenAnimation>();
    log = object->AddComponent<EventLog>();
    log->Bind(*panel);
  }
  // Needs a CanvasGroup on the object. SetUp adds none itself, so the group has to come with the
  // animation component.
  float Alpha() const { return object->GetComponent<CanvasGroup>()->alpha; }

  GameObject* object = nullptr;
  ScreenAnimation* panel = nullptr;
  EventLog* log = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(ScreenAnimationTest, InstantHideAndShowRaiseTheirEventsInOrder) {
  // The first argument asks for an instant change, the second for the object to be disabled at the
  // end.
  panel->Hide(true, true);
  EXPECT_EQ(log->seen, (Events{"out start", "out finish"}));
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(object->activeSelf());
  panel->Show(true);
  EXPECT_EQ(log->seen, (Events{"out start", "out finish", "in start", "in finish"}));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(ScreenAnimationTest, TimedShowWaitsItsDelayAndRunsOnRealTime) {
  panel->Hide(true, false);
  log->seen.clear();
  // With game time stopped, the animation can advance on real time alone, as a menu over a paused
  // game needs.
  Time::SetTimeScale(0.0f);
  panel->inDelay = 0.5f;
  panel->inDuration = 0.5f;
  panel->Show(false);
  // The panel counts as visible from the call on, although its delay has not run out.
  EXPECT_TRUE(panel->isVisible());
  Frame();
  EXPECT_EQ(log->seen, Events{});
  // Two frames make 0.5 seconds, the whole delay. The next two cover the duration, so the panel is
  // partly faded in at 0.75 and done at 1.0.
  Frame();
  EXPECT_EQ(log->seen, Events{"in start"});
  Frame();
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  Frame();
  EXPECT_EQ(log->seen, (Events{"in start", "in finish"}));
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(ScreenAnimationTest, TimedHideFinishesBeforeTheObjectIsDisabled) {
  panel->outDuration = 0.5f;
  panel->Hide(false, true);
  EXPECT_EQ(log->seen, Events{"out start"});
  EXPECT_FALSE(panel->isVisible());
  Frame();
  // Halfway through the 0.5 seconds the object must still be active, or the rest of the animation
  // could not be seen.
  EXPECT_TRUE(object->activeSelf());
  Frame();
  EXPECT_EQ(log->seen, (Events{"out start", "out finish"}));
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(ScreenAnimationTest, AHiddenPanelLetsPointersThrough) {
  int below = 0;
  int onPanel = 0;
  MakeButton("below", MakeCanvas("hud", 0), {0, 0, 100, 100}, below);
  MakeButton("close", object, {0, 0, 100, 100}, onPanel);
  // The object stays active, so the tap passes because the panel is hidden, not because its object
  // is off. The panel's canvas sorts above the HUD and would otherwise take it.
  panel->Hide(true, false);
  Tap({50, 50});
  EXPECT_EQ(below, 1);
  panel->Show(true);
  Tap({50, 50});
  EXPECT_EQ(onPanel, 1);
}

TEST_F(ScreenAnimationTest, ShowingAVisiblePanelOrHidingAHiddenOnePlaysNothing) {
  panel->Show(false);
  panel->Show(true);
  EXPECT_EQ(log->seen, Events{});
  panel->Hide(true, false);
  panel->Hide(false, false);
  Frame();
  EXPECT_EQ(log->seen, (Events{"out start", "out finish"}));
}

TEST_F(ScreenAnimationTest, ARepeatedShowDoesNotRestartTheDelay) {
  panel->Hide(true, false);
  log->seen.clear();
  panel->inDelay = 0.5f;
  panel->inDuration = 0.25f;
  panel->Show(false);
  Frame();
  // Called 0.25 seconds into the delay. Had it started over, only 0.25 of the 0.5 seconds would
  // have passed after the next frame and no event would be seen.
  panel->Show(false);
  Frame();
  EXPECT_EQ(log->seen, Events{"in start"});
}

TEST_F(ScreenAnimationTest, HidingDuringTheInDelaySkipsTheInEvents) {
  panel->Hide(true, false);
  log->seen.clear();
  panel->inDelay = 0.5f;
  panel->Show(false);
  Frame();
  panel->Hide(true, false);
  // Three more frames go well past the moment the delay would have ended, so a show left pending
  // would reveal itself.
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(log->seen, (Events{"out start", "out finish"}));
}

TEST_F(ScreenAnimationTest, AnInstantShowDuringTheAnimationFinishesIt) {
  panel->Hide(true, false);
  log->seen.clear();
  panel->inDelay = 1.0f;
  panel->Show(false);
  // Finishing early still raises both events, in order and without a frame, so listeners see a
  // complete animation.
  panel->Show(true);
  EXPECT_EQ(log->seen, (Events{"in start", "in finish"}));
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(ScreenAnimationTest, PlayingTheInAnimationSkipsTheDelay) {
  panel->Hide(true, false);
  log->seen.clear();
  panel->inDelay = 5.0f;
  panel->inDuration = 0.25f;
  panel->PlayInAnimation();
  Frame();
  EXPECT_EQ(log->seen, (Events{"in start", "in finish"}));
}

TEST_F(ScreenAnimationTest, AnInstantHideBeforeWakingSticks) {
  GameObject* copy = nullptr;
  ScreenAnimation* copied = nullptr;
  {
    // While the batch is open the copy has not woken, which makes it possible to hide it before
    // its components have started up.
    World::Batch batch(world());
    copy = world().Instantiate(*object);
    copied = copy->GetComponent<ScreenAnimation>();
    EXPECT_FALSE(copied->HasAwoken());
    copied->Hide(true, true);
  }
  EXPECT_FALSE(copied->isVisible());
  EXPECT_FALSE(copy->activeSelf());
  Frame();
  // Showing must reactivate the object as well, and that wakes the components if they have not
  // woken yet.
  copied->Show(true);
  EXPECT_TRUE(copied->HasAwoken());
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<EventLog>()->seen, (Events{"out start", "out finish", "in start", "in finish"}));
  EXPECT_EQ(log->seen, Events{});  // the copy's listeners point at the copy
}

TEST_F(ScreenAnimationTest, DestroyingAnAnimatingPanelStopsItsEvents) {
  // The log sits on an object of its own so that it outlives the panel and can be read after the
  // destruction.
  auto* watcher = world().CreateObject("watcher")->AddComponent<EventLog>();
  watcher->Bind(*panel);
  panel->Hide(false, true);
  world().Destroy(object);
  Frame();
  Frame();
  EXPECT_EQ(watcher->seen, Events{"out start"});
}

}  // namespace
}  // namespace engine
