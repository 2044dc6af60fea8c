/*
 * Checks which components TickManager steps in a frame, and in what order, while they are enabled,
 * disabled or destroyed between frames or in the middle of a walk. A Ticker registers with the
 * manager when enabled and leaves when disabled; its frame step writes its object's name to a
 * shared list. Frame runs one engine step and returns the names written during it. Most cases give
 * a Ticker an onTick action that changes the registrations while the manager is walking them. The
 * rule they share is that a registered tickable gets one step in a frame, however the entries
 * move.
 */
#include "core/Runtime/TickableManager/TickManager.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::TickManager::TickableBehaviour;
using ZorvGame::Core::Runtime::TickManager::TickManager;

// Tickables and plain components write to the same list, which makes their order relative to each
// other visible.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

class Ticker : public TickableBehaviour {
  ENGINE_BEHAVIOUR(Ticker, "Tests.Ticker")

 public:
  // Runs in the middle of the manager's walk, after the name has been written, so a test can
  // change the registrations from there.
  std::function<void()> onTick;
  std::vector<float> frameTimes;
  std::vector<float> fixedTimes;

  void OnTickableUpdated(float dt) override {
    frameTimes.push_back(dt);
    Steps().push_back(gameObject()->Name());
    if (onTick) onTick();
  }
  void OnTickableFixedUpdated(float dt) override { fixedTimes.push_back(dt); }
};

// Replaces the base's disable handling and forgets to unregister.
class CarelessTicker : public Ticker {
  ENGINE_BEHAVIOUR(CarelessTicker, "Tests.CarelessTicker")

 public:
  // The base's handling is not called, so disabling this component leaves its entry with the
  // manager.
  void OnDisable() override {}
};

class PlainUpdater : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlainUpdater, "Tests.PlainUpdater")

 public:
  void Update() override { Steps().push_back("plain"); }
};

class TickManagerTest : public EngineFixture {
 protected:
  TickManager* manager = nullptr;

  void SetUp() override {
    Steps().clear();
    // The manager has to exist before a tickable is enabled. Otherwise the tickable only warns and
    // is not registered.
    manager = world().CreateObject("UpdateManager")->AddComponent<TickManager>();
  }

  template <typename T = Ticker>
  T* Make(const std::string& name) {
    return world().CreateObject(name)->AddComponent<T>();
  }
  // The list is emptied first and returned as a copy, so each result holds one frame and is not
  // changed by the next.
  std::vector<std::string> Frame() {
    Steps().clear();
    Step();
    return Steps();
  }
};

TEST_F(TickManagerTest, TheManagerIsThePersistentUpdateManagerAheadOfEveryComponent) {
  EXPECT_EQ(TickManager::singletonAttribute.Name, "UpdateManager");
  EXPECT_TRUE(TickManager::singletonAttribute.IsDontDestroy);
  // The low number places the manager's update, and with it all tickables, ahead of components
  // with a later order.
  EXPECT_EQ(TickManager::StaticType().ExecutionOrder(), -4997);
  EXPECT_EQ(TickManager::StaticType().FullName(), "ZorvGame.Core.Runtime.TickManager.TickManager");
  EXPECT_EQ(TickManager::Instance(), manager);
}

TEST_F(TickManagerTest, WithNoTickablesAFrameStepsNothing) {
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TickManagerTest, TickablesAreSteppedInRegistrationOrderBeforeOtherComponents) {
  Make<PlainUpdater>("plain");
  Make("a");
  Make("b");
  // The plain updater was created first and still comes last, because its update runs after the
  // manager's whole walk.
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "plain"));
}

TEST_F(TickManagerTest, TheFrameStepGetsTheFrameTimeAndTheFixedStepTheFixedTime) {
  Ticker* a = Make("a");
  clock.Advance(0.05);
  engine.Step();
  EXPECT_THAT(a->frameTimes, ElementsAre(0.05f));
  // A frame of 0.05 s has room for two fixed steps of 0.02 s. The remaining 0.01 s is too short
  // for a third.
  EXPECT_THAT(a->fixedTimes, ElementsAre(0.02f, 0.02f));
}

TEST_F(TickManagerTest, EnabledDisabledAndEnabledAgainLeavesOneEntryAtTheEnd) {
  Ticker* a = Make("a");
  Make("b");
  a->SetEnabled(false);
  a->SetEnabled(true);
  // Coming back counts as a new registration, so a loses its old place and goes behind b.
  EXPECT_THAT(Frame(), ElementsAre("b", "a"));
}

TEST_F(TickManagerTest, ASecondEnableWithoutADisableDoesNotRegisterTwice) {
  Ticker* a = Make("a");
  // Calls the registration directly while a is already listed, which adds no second entry.
  a->OnTickableEnabled();
  EXPECT_THAT(Frame(), ElementsAre("a"));
}

TEST_F(TickManagerTest, DisablingATickableThatIsNotRegisteredChangesNothing) {
  Ticker* a = Make("a");
  Make("b");
  a->SetEnabled(false);
  // SetEnabled has already taken a off the list, so this direct call finds no entry. The entry of
  // b has to stay untouched.
  a->OnTickableDisabled();
  EXPECT_THAT(Frame(), ElementsAre("b"));
}

TEST_F(TickManagerTest, ATickableEnabledDuringTheWalkIsSteppedLaterInTheSameFrame) {
  Ticker* a = Make("a");
  Ticker* late = Make("late");
  late->SetEnabled(false);
  Make("b");
  // The entry is added at the end of the list while the walk is still at the front, so the walk
  // reaches it in the same frame.
  a->onTick = [late] { late->SetEnabled(true); };
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "late"));
}

TEST_F(TickManagerTest, ATickableDisabledBeforeItsTurnIsNotStepped) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  Make("c");
  a->onTick = [b] { b->SetEnabled(false); };
  EXPECT_THAT(Frame(), ElementsAre("a", "c"));
}

// Taken literally, the index walk lets the entry after the current one slide
// into the current slot and miss its step whenever an earlier one leaves.
TEST_F(TickManagerTest, RemovingAnEarlierTickableDuringTheWalkSkipsNoOne) {
  Ticker* a = Make("a");
  Make("b");
  Ticker* c = Make("c");
  Make("d");
  // When c at index 2 removes a at index 0, c moves to 1 and d to 2. A walk that simply went on to
  // index 3 would miss d, so its position has to move back along with the entries.
  c->onTick = [a] { a->SetEnabled(false); };
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(Frame(), ElementsAre("b", "c", "d"));
}

TEST_F(TickManagerTest, ATickableThatDisablesItselfDoesNotMakeTheNextOneMissAFrame) {
  Make("a");
  Ticker* b = Make("b");
  Make("c");
  // When b at index 1 takes itself off, c slides into index 1, so the walk has to look at that
  // index again.
  b->onTick = [b] { b->SetEnabled(false); };
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "c"));
}

TEST_F(TickManagerTest, ATickableSteppedThenDisabledAndEnabledAgainIsSteppedOnceThatFrame) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  // This moves a to the end, ahead of the walk once more. It has had its step, so it must be
  // passed over there. The second frame starts from the new order b, a.
  b->onTick = [a] {
    a->SetEnabled(false);
    a->SetEnabled(true);
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
  EXPECT_THAT(Frame(), ElementsAre("b", "a"));
}

// Taken off before its turn and put back, it has had no step yet: it takes
// one, at its new place at the end.
TEST_F(TickManagerTest, ATickableDisabledBeforeItsTurnAndEnabledAgainIsSteppedOnceAtTheEnd) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  Make("c");
  // The order goes from a, b, c to a, c, b while a is being stepped, so b is reached once, in its
  // new place.
  a->onTick = [b] {
    b->SetEnabled(false);
    b->SetEnabled(true);
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "c", "b"));
}

TEST_F(TickManagerTest, ATickableThatDisablesAndEnablesItselfTwiceIsSteppedOnceThatFrame) {
  Ticker* a = Make("a");
  Make("b");
  a->onTick = [a] {
    // The second round takes off an entry that has already been put back once, so the fact that a
    // was stepped has to survive repeated moves.
    for (int i = 0; i < 2; ++i) {
      a->SetEnabled(false);
      a->SetEnabled(true);
    }
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
  EXPECT_THAT(Frame(), ElementsAre("b", "a"));
}

// Nothing is freed in the middle of a frame: a tickable destroyed during the
// walk is still enabled, and leaves the list when the frame ends.
TEST_F(TickManagerTest, ATickableDestroyedDuringTheWalkLeavesTheListWhenTheFrameEnds) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  bool destroyed = false;
  a->onTick = [b, &destroyed] {
    // The action runs again in the second frame, when b is already freed. The flag makes sure that
    // b is touched the first time only.
    if (!std::exchange(destroyed, true)) engine::Destroy(b->gameObject());
  };
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
  EXPECT_THAT(Frame(), ElementsAre("a"));
}

// Its disable handling left it listed; freeing it must still take it off.
TEST_F(TickManagerTest, AFreedTickableThatStayedListedIsTakenOffTheList) {
  auto* careless = Make<CarelessTicker>("careless");
  Make("b");
  engine::Destroy(careless->gameObject());
  // This step frees the object. An entry left behind would make the next frame step a component
  // that no longer exists.
  Step();
  EXPECT_THAT(Frame(), ElementsAre("b"));
}

TEST_F(TickManagerTest, AFailingTickableIsLoggedAndTheOthersAreStillStepped) {
  Ticker* a = Make("a");
  Make("b");
  a->onTick = [] { throw std::runtime_error("broken ally"); };
  // The name is written before onTick throws, so a is in the list although its step failed, and b
  // is still reached after it.
  EXPECT_THAT(Frame(), ElementsAre("a", "b"));
  EXPECT_THAT(Errors(), ElementsAre("Tests.Ticker.OnTickableUpdated failed on a: broken ally"));
}

TEST_F(TickManagerTest, WithoutATickManagerATickableWarnsAndIsNotTicked) {
  engine::Destroy(manager->gameObject());
  // Lets the destruction finish, so that the new tickable finds no manager when it is enabled.
  Step();
  Ticker* a = Make("lonely");
  EXPECT_FALSE(a->IsAdded());
  EXPECT_THAT(Warnings(), ElementsAre("There is no TickManager to tick lonely"));
  // Disabling has to work without a manager too, for a tickable that was never added.
  a->SetEnabled(false);
  EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
