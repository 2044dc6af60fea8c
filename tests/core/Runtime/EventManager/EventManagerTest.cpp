/*
 * Pins down how the event bus delivers: by the exact runtime class of the event, in registration
 * order, and over the chain of listeners as it stood when the raise began. The tests register
 * listeners on the one shared bus, raise events and compare a common call log with the expected
 * sequence. Several handlers change the bus, raise again or throw while a raise is running, which
 * is where those rules show. The last tests use engine objects, whose registrations end with the
 * object.
 */
#include "core/Runtime/EventManager/EventManager.h"

#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "core/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::EventManager::GameEvent;

struct PingEvent : GameEvent {
  int value = 0;
};
struct PongEvent : GameEvent {};
struct MiddleEvent : GameEvent {};
// Two levels below GameEvent, so listeners on both of its bases can show that inheritance plays no
// part in delivery.
struct DerivedEvent : MiddleEvent {};

// One log for the listeners of this file, in call order. The static outlives each test, so SetUp
// has to clear it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A plain listener; what it does on a ping is set per test.
struct Ear {
  std::string name;
  std::function<void()> onPing;

  explicit Ear(std::string n) : name(std::move(n)) {}
  void OnPing(const PingEvent& e) {
    // Logged before the hook runs, so when the hook throws or raises again this entry already
    // stands ahead of what follows.
    Calls().push_back(name + ":" + std::to_string(e.value));
    if (onPing) onPing();
  }
  void OnPong(const PongEvent&) { Calls().push_back(name + ":pong"); }
  void OnGame(const GameEvent&) { Calls().push_back(name + ":game"); }
  void OnMiddle(const MiddleEvent&) { Calls().push_back(name + ":middle"); }
};

class EarComponent : public engine::Behaviour {
  ENGINE_BEHAVIOUR(EarComponent, "Tests.EarComponent")

 public:
  // Reads the name through the game object, which therefore still has to exist when the call
  // arrives.
  void OnPing(const PingEvent&) { Calls().push_back(gameObject()->Name()); }
};

// An engine object owned by plain code, so it can be freed at any moment.
class AssetEar : public engine::Object {
 public:
  AssetEar() : Object("asset") {}
  void OnPing(const PingEvent&) { Calls().push_back(Name()); }
};

// The bus is shared by the whole process, while the three ears are members that die with the
// fixture. TearDown runs before they are destroyed, so emptying the bus there leaves no pointer to
// a dead ear for the next test.
class EventManagerTest : public EngineFixture {
 protected:
  EventManager& bus = EventManager::Instance();
  Ear a{"a"}, b{"b"}, c{"c"};

  void SetUp() override {
    bus.RemoveAllListener();
    Calls().clear();
  }
  void TearDown() override { bus.RemoveAllListener(); }

  void Ping(int value = 0) {
    PingEvent e;
    e.value = value;
    bus.Raise(e);
  }
};

TEST_F(EventManagerTest, InstanceIsOneBus) { EXPECT_EQ(&EventManager::Instance(), &bus); }

TEST_F(EventManagerTest, ARaiseWithoutListenersDoesNothing) {
  Ping();
  bus.Raise(PongEvent{});
  EXPECT_TRUE(Calls().empty());
}

TEST_F(EventManagerTest, ListenersOfTheExactClassAreCalledInRegistrationOrder) {
  bus.AddListener(&b, &Ear::OnPing);
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&c, &Ear::OnPong);
  Ping(7);
  EXPECT_THAT(Calls(), ElementsAre("b:7", "a:7"));
}

TEST_F(EventManagerTest, AListenerAddedTwiceIsOneListener) {
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&a, &Ear::OnPing);
  // The count is of listeners, not of event classes; a later test has two on the same class and
  // reads 2.
  EXPECT_EQ(bus.DelegateLookupCount(), 1);
  Ping(1);
  bus.RemoveListener(&a, &Ear::OnPing);
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:1"));
  EXPECT_EQ(bus.DelegateLookupCount(), 0);
}

TEST_F(EventManagerTest, RemovingWhatIsNotRegisteredIsIgnored) {
  bus.AddListener(&a, &Ear::OnPing);
  // A registration is the pair of object and method. Here the object differs, on the next line the
  // method, so neither call touches the entry of a.
  bus.RemoveListener(&b, &Ear::OnPing);
  bus.RemoveListener(&a, &Ear::OnPong);
  Ping();
  EXPECT_THAT(Calls(), ElementsAre("a:0"));
}

TEST_F(EventManagerTest, ABaseClassListenerHearsNoDerivedEvent) {
  bus.AddListener(&a, &Ear::OnGame);
  bus.AddListener(&b, &Ear::OnMiddle);
  bus.Raise(DerivedEvent{});
  const DerivedEvent derived;
  // The static type is now MiddleEvent but the object is still a DerivedEvent, so b must stay
  // silent until a real MiddleEvent is raised.
  const MiddleEvent& asMiddle = derived;
  bus.Raise(asMiddle);
  EXPECT_TRUE(Calls().empty());
  bus.Raise(MiddleEvent{});
  EXPECT_THAT(Calls(), ElementsAre("b:middle"));
}

TEST_F(EventManagerTest, ARaiseThroughABaseReferenceReachesTheRuntimeClass) {
  bus.AddListener(&a, &Ear::OnPing);
  PingEvent ping;
  ping.value = 3;
  const GameEvent& asBase = ping;
  bus.Raise(asBase);
  EXPECT_THAT(Calls(), ElementsAre("a:3"));
}

TEST_F(EventManagerTest, RemovedAndAddedAgainMovesToTheEnd) {
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  bus.RemoveListener(&a, &Ear::OnPing);
  // Adding again does not restore the old place: a was first in the chain and is now called after
  // b.
  bus.AddListener(&a, &Ear::OnPing);
  Ping();
  EXPECT_THAT(Calls(), ElementsAre("b:0", "a:0"));
}

TEST_F(EventManagerTest, TheLastListenerRemovedAndANewOneAddedStartsAFreshChain) {
  bus.AddListener(&a, &Ear::OnPing);
  bus.RemoveListener(&a, &Ear::OnPing);
  Ping(1);
  bus.AddListener(&b, &Ear::OnPing);
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("b:2"));
}

TEST_F(EventManagerTest, AListenerRemovedDuringARaiseIsStillCalledInThatRaiseOnly) {
  // The running raise keeps to the chain it began with, so b still gets 1 and is missing only from
  // the raise of 2.
  a.onPing = [this] { bus.RemoveListener(&b, &Ear::OnPing); };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  Ping(1);
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "b:1", "a:2"));
}

TEST_F(EventManagerTest, AListenerAddedDuringARaiseWaitsForTheNextRaise) {
  // The second raise runs this hook too, but b is registered by then, so the repeated add changes
  // nothing and b hears 2 once.
  a.onPing = [this] { bus.AddListener(&b, &Ear::OnPing); };
  bus.AddListener(&a, &Ear::OnPing);
  Ping(1);
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "a:2", "b:2"));
}

TEST_F(EventManagerTest, ANestedRaiseRunsToTheEndBeforeTheOuterOneGoesOn) {
  bool nested = false;
  a.onPing = [this, &nested] {
    // The exchange returns the old value, so only the first call goes on. Without this guard
    // Ping(9) would call the hook again and recurse without end.
    if (std::exchange(nested, true)) return;
    bus.Raise(PongEvent{});
    Ping(9);
  };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  bus.AddListener(&c, &Ear::OnPong);
  Ping(1);
  // Both nested raises finish inside the handler of a, so b hears 9 before it hears the outer 1.
  EXPECT_THAT(Calls(), ElementsAre("a:1", "c:pong", "a:9", "b:9", "b:1"));
}

// A nested raise sees the chain as it stood when it began: a listener removed
// in the outer raise before it began is gone for it, yet still due outside.
TEST_F(EventManagerTest, EachNestedRaiseWalksTheChainAsItStoodWhenItBegan) {
  bool nested = false;
  a.onPing = [this, &nested] {
    if (std::exchange(nested, true)) return;
    bus.RemoveListener(&c, &Ear::OnPing);
    // Taking b out and putting it back gives a chain of a and b for the nested raise, while the
    // outer one still owes its calls to b and c. Hence 9 goes to a and b, then 1 goes to b and c.
    bus.RemoveListener(&b, &Ear::OnPing);
    bus.AddListener(&b, &Ear::OnPing);
    Ping(9);
  };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  bus.AddListener(&c, &Ear::OnPing);
  Ping(1);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "a:9", "b:9", "b:1", "c:1"));
  Calls().clear();
  // The flag is still true, so the hook returns at once and this raise shows the chain the changes
  // left behind: a, then b.
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:2", "b:2"));
}

TEST_F(EventManagerTest, AFailingListenerStopsThatRaiseAndTheFailureReachesTheSender) {
  a.onPing = [] { throw std::runtime_error("listener failed"); };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  // The exception passes through Raise to the caller and b never hears 1. The later raise of 2
  // reaches both, so the failure leaves the bus usable.
  EXPECT_THROW(Ping(1), std::runtime_error);
  a.onPing = nullptr;
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "a:2", "b:2"));
}

TEST_F(EventManagerTest, ARemovalDuringAFailedRaiseStillTakesEffect) {
  a.onPing = [this] {
    // The removal comes before the throw and is not undone by it: b misses 1 because the raise was
    // cut short, and 2 because it is no longer registered.
    bus.RemoveListener(&b, &Ear::OnPing);
    throw std::runtime_error("listener failed");
  };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  EXPECT_THROW(Ping(1), std::runtime_error);
  a.onPing = nullptr;
  Ping(2);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "a:2"));
}

TEST_F(EventManagerTest, RemoveAllListenerEmptiesTheBus) {
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(&b, &Ear::OnPong);
  bus.RemoveAllListener();
  EXPECT_EQ(bus.DelegateLookupCount(), 0);
  Ping();
  bus.Raise(PongEvent{});
  EXPECT_TRUE(Calls().empty());
}

// Listeners a component keeps for the life of its scene must not outlive it.
TEST_F(EventManagerTest, AListenerOfADestroyedComponentIsDroppedOnceTheFrameEnds) {
  auto* kept = world().CreateObject("kept")->AddComponent<EarComponent>();
  auto* gone = world().CreateObject("gone")->AddComponent<EarComponent>();
  auto* removedAlone = world().CreateObject("component gone")->AddComponent<EarComponent>();
  bus.AddListener(gone, &EarComponent::OnPing);
  bus.AddListener(kept, &EarComponent::OnPing);
  bus.AddListener(removedAlone, &EarComponent::OnPing);
  // One component goes with its game object, the other alone. Destruction waits for the end of the
  // frame, so the ping before Step still reaches both, and after it only kept is left.
  engine::Destroy(gone->gameObject());
  engine::Destroy(removedAlone);
  Ping();
  EXPECT_THAT(Calls(), ElementsAre("gone", "kept", "component gone"));
  Step();
  EXPECT_EQ(bus.DelegateLookupCount(), 1);
  Ping();
  EXPECT_THAT(Calls(), ElementsAre("gone", "kept", "component gone", "kept"));
}

TEST_F(EventManagerTest, AListenerFreedDuringARaiseIsNotCalledInIt) {
  auto asset = std::make_unique<AssetEar>();
  // Frees the asset while the raise is on its way to it. A listener that was merely removed would
  // still be called, but a freed one has to be skipped, and its entry is gone afterwards, leaving
  // a and b.
  a.onPing = [&asset] { asset.reset(); };
  bus.AddListener(&a, &Ear::OnPing);
  bus.AddListener(asset.get(), &AssetEar::OnPing);
  bus.AddListener(&b, &Ear::OnPing);
  Ping(1);
  EXPECT_THAT(Calls(), ElementsAre("a:1", "b:1"));
  EXPECT_EQ(bus.DelegateLookupCount(), 2);
}

TEST_F(EventManagerTest, AnObjectMadeWhereAFreedListenerWasCanRegisterAgain) {
  auto* gone = world().CreateObject("gone")->AddComponent<EarComponent>();
  bus.AddListener(gone, &EarComponent::OnPing);
  engine::Destroy(gone->gameObject());
  Step();
  EXPECT_EQ(bus.DelegateLookupCount(), 0);
  // The new component may land on the freed address. A stale entry with that address and the same
  // method would make the add below look like a duplicate, so the count is checked to be 0 first.
  auto* fresh = world().CreateObject("fresh")->AddComponent<EarComponent>();
  bus.AddListener(fresh, &EarComponent::OnPing);
  Ping();
  EXPECT_THAT(Calls(), ElementsAre("fresh"));
}

}  // namespace
