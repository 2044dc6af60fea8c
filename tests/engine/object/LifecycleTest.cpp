/*
 * Pins down which lifecycle hooks a behaviour hears, in what order and how often, as objects are
 * created, activated, enabled, reparented and stepped through frames. Spawn creates labelled
 * probes that record their hooks as "label.Hook". Take returns the calls so far and clears them,
 * so a Take whose result is ignored marks the end of the setup. The small classes derived from
 * Probe change one hook each to provoke a special case.
 */
#include "support/EngineFixture.h"

using enginetest::EngineTest;
using enginetest::Probe;
using enginetest::Calls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public EngineTest {};

// Awake and OnEnable come during creation, before a frame has run. Start waits for the next frame
// and is not repeated in the one after.
TEST_F(LifecycleTest, AddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Spawn("a");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstActivated) {
  engine::GameObject* object = world().CreateObject("a");
  object->SetActive(false);
  object->AddComponent<Probe>()->label = "a";
  Frame();
  EXPECT_THAT(Take(), IsEmpty());
  object->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
}

// OnEnable and OnDisable follow the combined state of object and component. A repeated setting, or
// a change to one while the other is still off, is silent.
TEST_F(LifecycleTest, EnableAndDisableFollowOnlyRealChanges) {
  Probe* probe = Spawn("a");
  Take();
  engine::GameObject* object = probe->gameObject();
  object->SetActive(false);
  object->SetActive(false);
  probe->SetEnabled(false);  // inactive object: no callback
  object->SetActive(true);   // component disabled: still nothing
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
  probe->SetEnabled(true);
  probe->SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
}

// The child keeps its own active flag while the parent is off, which is why it returns with the
// parent. The hidden one was switched off itself, so it hears nothing either way.
TEST_F(LifecycleTest, ParentActivationReachesTheWholeSubtreeButNotSelfInactiveChildren) {
  Probe* parent = Spawn("p");
  Probe* child = Spawn("c", parent->transform());
  Probe* hidden = Spawn("h", parent->transform());
  hidden->gameObject()->SetActive(false);
  Take();
  parent->gameObject()->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(child->gameObject()->activeSelf());
  parent->gameObject()->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("p.OnEnable", "c.OnEnable"));
}

// A change of parent can change whether an object is active in the hierarchy, so it raises the
// same hooks as SetActive.
TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  Probe* parent = Spawn("p");
  parent->gameObject()->SetActive(false);
  Probe* orphan = Spawn("o");
  Take();
  orphan->transform()->SetParent(parent->transform());
  EXPECT_THAT(Take(), ElementsAre("o.OnDisable"));
  orphan->transform()->SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("o.OnEnable"));
}

TEST_F(LifecycleTest, StartWaitsWhileDisabledAndRunsOnceWhenEnabled) {
  Probe* probe = Spawn("a");
  probe->SetEnabled(false);
  Frame();
  Take();
  probe->SetEnabled(true);
  Frame();
  Frame();
  const auto calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Start"), 1);
  // Index 0 holds the OnEnable from SetEnabled(true), so Start has to be the first call of the
  // following frame.
  EXPECT_EQ(calls[1], "a.Start");
}

TEST_F(LifecycleTest, ABatchWakesEverythingAfterItsValuesAreSet) {
  {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("a");
    Probe* probe = object->AddComponent<Probe>();
    // AddComponent has returned but nothing has woken. The hooks run when the batch goes out of
    // scope, and by then the label is set.
    EXPECT_THAT(Calls(), IsEmpty());
    probe->label = "set-before-awake";
  }
  EXPECT_THAT(Take(), ElementsAre("set-before-awake.Awake", "set-before-awake.OnEnable"));
}

class SelfDisabling : public Probe {
  ENGINE_BEHAVIOUR(SelfDisabling, "Tests.SelfDisabling")

 public:
  void Start() override {
    // The base hook does the recording, so without this call "s.Start" would be missing from the
    // list.
    Probe::Start();
    SetEnabled(false);
  }
};

// Start and Update belong to the same frame, so the enabled state must be checked again between
// them.
TEST_F(LifecycleTest, DisablingItselfInStartSkipsItsUpdate) {
  Spawn<SelfDisabling>("s");
  Take();
  Frame();
  EXPECT_THAT(Take(), ElementsAre("s.Start", "s.OnDisable"));
}

class Spawner : public Probe {
  ENGINE_BEHAVIOUR(Spawner, "Tests.Spawner")

 public:
  void Update() override {
    Probe::Update();
    // Limits the spawning to the first Update, so the second frame has one new probe to start and
    // creates no more.
    if (spawned) return;
    spawned = true;
    engine::GameObject* object = gameObject()->world().CreateObject("late");
    object->AddComponent<Probe>()->label = "probe";
  }
  bool spawned = false;
};

// The first frame, with the creation in it, is dropped by Take. In the second, the new probe's
// Start comes before all Updates, even that of the older spawner.
TEST_F(LifecycleTest, SomethingCreatedDuringUpdateStartsNextFrame) {
  Spawn<Spawner>("s");
  Frame();
  Take();
  Frame();
  EXPECT_THAT(Take(), ElementsAre("probe.Start", "s.Update", "probe.Update", "s.LateUpdate", "probe.LateUpdate"));
}

class Thrower : public Probe {
  ENGINE_BEHAVIOUR(Thrower, "Tests.Thrower")

 public:
  void Update() override { throw std::runtime_error("boom"); }
};

// The exception must not leave the engine's loop. It becomes an error entry naming type, hook,
// object and message, and the probe created after the thrower still gets its Update.
TEST_F(LifecycleTest, AFailureInAHookIsLoggedAndTheFrameGoesOn) {
  Spawn<Thrower>("t");
  Spawn("after");
  Take();
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tests.Thrower.Update failed on t: boom"));
  const auto calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "after.Update"), calls.end());
}

// The repeated SetPaused(true) and the second Shutdown add no calls, and the disabled probe hears
// none of them.
TEST_F(LifecycleTest, ApplicationCallbacksReachLiveBehavioursOnly) {
  Spawn("a");
  Probe* off = Spawn("off");
  off->SetEnabled(false);
  Take();
  engine.SetPaused(true);
  engine.SetPaused(true);
  engine.SetFocused(false);
  engine.SetPaused(false);
  engine.Shutdown();
  engine.Shutdown();
  EXPECT_THAT(Take(), ElementsAre("a.Pause", "a.Unfocus", "a.Resume", "a.Quit"));
}

// SendMessage stays on the one object. BroadcastMessage goes on to the children but passes over
// the inactive one.
TEST_F(LifecycleTest, MessagesReachTheObjectOrItsWholeActiveHierarchy) {
  Probe* parent = Spawn("p");
  Spawn("c", parent->transform());
  Probe* hidden = Spawn("h", parent->transform());
  hidden->gameObject()->SetActive(false);
  Take();
  parent->gameObject()->SendMessage("Ping");
  EXPECT_THAT(Take(), ElementsAre("p.Ping"));
  parent->gameObject()->BroadcastMessage("Ping");
  EXPECT_THAT(Take(), ElementsAre("p.Ping", "c.Ping"));
}

}  // namespace
