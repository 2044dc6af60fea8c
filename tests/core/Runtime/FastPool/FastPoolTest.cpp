/*
 * Runs FastPool and FastPoolManager in a live engine world and checks how clones are taken,
 * returned, preloaded, notified and torn down. The fixture builds one manager and one template,
 * and most tests ask the manager's static calls for a pool keyed by that template. Listener
 * components on the clones append lines to one shared list, which the tests compare exactly and in
 * order. Warnings and errors are compared the same way, so message texts and their order are part
 * of the tested behaviour.
 */
#include "core/Runtime/FastPool/FastPool.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/FastPool/IFastPoolItem.h"
#include "engine/log/Trace.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::Pool::FastPool;
using ZorvGame::Core::Runtime::Pool::FastPoolManager;
using ZorvGame::Core::Runtime::Pool::IFastPoolItem;
using ZorvGame::Core::Runtime::Pool::PoolItemNotificationType;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The list is a function-local static so that listeners on cloned objects can reach it without a
// pointer to the fixture. It outlives each test, so whoever starts a test has to clear it.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Hears both the interface calls and the engine's messages, by object name.
class PoolListener : public engine::Behaviour, public IFastPoolItem {
  ENGINE_BEHAVIOUR(PoolListener, "Tests.PoolListener")

 public:
  // Set on the template and carried over to its clones. It tells listeners on one object apart,
  // not one clone from another.
  std::string tag;
  void OnFastInstantiate() override { Heard().push_back(tag + " interface taken"); }
  void OnFastDestroy() override { Heard().push_back(tag + " interface returned"); }
  void OnMessage(std::string_view name) override { Heard().push_back(tag + " message " + std::string(name)); }
};

// Has no behaviour of its own. Tests use it to key a pool by component and to ask for a typed
// result, with templates that have it and one that lacks it.
class Marker : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Marker, "Tests.Marker")
};

class FastPoolTest : public EngineFixture {
 protected:
  FastPoolManager* manager = nullptr;
  GameObject* ally = nullptr;

  // Two listeners sit on the root and one on a child, so the recorded lines show whether a
  // notification reaches more than one component of an object and whether it goes down the
  // hierarchy.
  void SetUp() override {
    Heard().clear();
    manager = world().CreateObject("Pools")->AddComponent<FastPoolManager>();
    // The root is moved off the origin so that a position read relative to it differs from the
    // same numbers read in world space.
    manager->transform()->SetPosition({100, 0, 0});
    ally = engine.resources().CreateTemplate("Ally");
    ally->AddComponent<PoolListener>()->tag = "first";
    ally->AddComponent<Marker>();
    ally->AddComponent<PoolListener>()->tag = "second";
    GameObject* hand = world().CreateObject("Hand", ally->transform());
    hand->AddComponent<PoolListener>()->tag = "child";
  }

  // Makes a warm pool with nothing preloaded, so the first take has to create a clone. The
  // notification type is set after creation; that is enough here because no preloaded clones exist
  // that would have been told earlier. Capacity 0 means no limit.
  FastPool* EmptyPool(PoolItemNotificationType notify = PoolItemNotificationType::None, int capacity = 0) {
    FastPool* pool = FastPoolManager::CreatePool(ally, true, 0, capacity);
    pool->NotificationType = notify;
    return pool;
  }
  // The position is fixed and nonzero on each axis, so tests can tell world placement from
  // placement relative to a parent.
  GameObject* Take(FastPool* pool, engine::Transform* parent = nullptr) {
    return pool->FastInstantiate(Vector3{1, 2, 3}, Quaternion::Identity(), parent);
  }
};

// With no count given, the object form of GetPool preloads five clones. A warm pool does not clone
// the template directly: it keeps an inactive scene copy under the manager and clones that, which
// is where the _SceneSource suffix comes from.
TEST_F(FastPoolTest, TheFirstGetPoolMakesAWarmSourceAndFivePreloadedClones) {
  FastPool* pool = FastPoolManager::GetPool(ally, true);
  ASSERT_NE(pool, nullptr);
  EXPECT_TRUE(pool->IsValid());
  EXPECT_EQ(pool->ID(), ally->GetInstanceID());
  EXPECT_EQ(pool->Cached(), 5);
  EXPECT_EQ(pool->Name(), "Ally_SceneSource");
  GameObject* source = pool->sourcePrefab.Get();
  EXPECT_FALSE(source->IsTemplate());
  EXPECT_FALSE(source->activeSelf());
  EXPECT_EQ(source->transform()->parent(), manager->transform());
  // A second request with the same key finds the existing pool, so the manager still holds one.
  EXPECT_EQ(FastPoolManager::GetPool(ally, true), pool);
  EXPECT_EQ(manager->Pools().size(), 1u);
  GameObject* taken = Take(pool);
  EXPECT_TRUE(taken->activeInHierarchy());
  EXPECT_EQ(pool->Cached(), 4);
}

// The trace names the template, Ally, although the pool clones a source called Ally_SceneSource.
TEST_F(FastPoolTest, EachTakeAndReturnByTheGameIsOnePoolTraceLineNamedByTheTemplate) {
  std::vector<std::string> lines;
  // The writer is installed before the pool exists, so preloading would show up in the list if it
  // were traced.
  engine::Trace::SetWriter([&lines](std::string_view kind, const engine::Trace::Fields& fields) {
    if (kind == "pool") lines.push_back(fields.dump());
  });
  FastPool* pool = FastPoolManager::GetPool(ally, true);  // warm, five preloaded: none of it traced
  GameObject* first = Take(pool);
  pool->FastDestroy(first);
  pool->FastDestroy(first);  // already back: warned, not traced
  // The writer refers to a local vector, so it is removed before that vector goes out of scope.
  engine::Trace::SetWriter(nullptr);
  EXPECT_THAT(lines, ElementsAre(R"({"template":"Ally","action":"take"})", R"({"template":"Ally","action":"return"})"));
}

TEST_F(FastPoolTest, EveryGetPoolFormKeysAndPreloadsAsItShould) {
  // A component stands for its game object, so the key is the object's instance ID and not the
  // component's. This form preloads nothing, unlike the object form with its five.
  FastPool* byComponent = FastPoolManager::GetPool(ally->GetComponent<Marker>(), true);
  EXPECT_EQ(byComponent->ID(), ally->GetInstanceID());
  EXPECT_EQ(byComponent->Cached(), 0);
  // The pool already exists under this key, so the count of 3 has no effect and the same pool
  // comes back.
  EXPECT_EQ(FastPoolManager::GetPool(ally, 3, true), byComponent);

  GameObject* note = engine.resources().CreateTemplate("Note");
  FastPool* preloaded = FastPoolManager::GetPool(note, 3, true);
  EXPECT_EQ(preloaded->Cached(), 3);

  // The same template can feed a second pool under a custom ID, separate from the one keyed by its
  // instance ID.
  FastPool* custom = FastPoolManager::GetPool(42, note, true);
  EXPECT_EQ(custom->ID(), 42);
  EXPECT_EQ(custom->Cached(), 0);
  // The ID is looked up before the template matters, so a null template is accepted once the pool
  // exists.
  EXPECT_EQ(FastPoolManager::GetPool(42, nullptr, true), custom);
  // With false as the last argument the call only looks up, and an unknown ID gives null.
  EXPECT_EQ(FastPoolManager::GetPool(43, note, false), nullptr);
  // One pool for Ally, one for Note and one for ID 42; the failed lookup for 43 registers nothing.
  EXPECT_EQ(manager->Pools().size(), 3u);
}

// Only a clone that comes out of the cache is told it was taken. A clone made on demand is handed
// over silently, so user code cannot count on the notification for first-time setup.
TEST_F(FastPoolTest, AnEmptyWarmPoolHandsOutANewActiveCloneWithoutNotifying) {
  FastPool* pool = EmptyPool(PoolItemNotificationType::Interface);
  GameObject* clone = Take(pool);
  EXPECT_TRUE(clone->activeInHierarchy());
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(clone->transform()->position(), (Vector3{1, 2, 3}));
}

// The cache is a stack: a goes in, then b, so b comes out first and a second.
TEST_F(FastPoolTest, TheLastObjectReturnedIsTheFirstTakenAndIsTheSameObject) {
  FastPool* pool = EmptyPool();
  GameObject* a = Take(pool);
  GameObject* b = Take(pool);
  pool->FastDestroy(a);
  pool->FastDestroy(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(Take(pool), b);
  EXPECT_EQ(Take(pool), a);
  pool->FastDestroy(a);
  EXPECT_EQ(Take(pool), a);
}

TEST_F(FastPoolTest, AFullCacheDestroysWhatComesBackAndCapacityZeroHasNoLimit) {
  // With a capacity of 2 and three returns, the first two are cached and the third is destroyed.
  FastPool* limited = EmptyPool(PoolItemNotificationType::None, 2);
  std::vector<GameObject*> taken{Take(limited), Take(limited), Take(limited)};
  for (GameObject* object : taken) limited->FastDestroy(object);
  EXPECT_EQ(limited->Cached(), 2);
  // Destruction is deferred, so the object can still be asked for its state before the next step.
  EXPECT_TRUE(taken[2]->IsPendingDestroy());

  // A different template gives this pool a key of its own beside the limited one.
  FastPool* open = FastPoolManager::CreatePool(engine.resources().CreateTemplate("Coin"), true, 0, 0);
  std::vector<GameObject*> coins;
  for (int i = 0; i < 20; ++i) coins.push_back(Take(open));
  for (GameObject* coin : coins) open->FastDestroy(coin);
  EXPECT_EQ(open->Cached(), 20);
}

TEST_F(FastPoolTest, ACachedObjectDestroyedBehindThePoolsBackIsSkippedWithAWarning) {
  FastPool* pool = EmptyPool();
  GameObject* a = Take(pool);
  GameObject* b = Take(pool);
  pool->FastDestroy(a);
  pool->FastDestroy(b);
  // b was returned last and is next in line, so the take has to pass over its dead entry to reach
  // a.
  engine::Destroy(b);
  // The step completes the deferred destruction before the pool is asked again.
  Step();
  EXPECT_EQ(Take(pool), a);
  EXPECT_THAT(Warnings(), ElementsAre("The pool with the Ally_SceneSource prefab contains null entry. Don't destroy "
                                      "cached items manually!"));
  // No step runs here: an object marked for destruction already counts as null when it is
  // returned.
  engine::Destroy(a);
  pool->FastDestroy(a);
  EXPECT_EQ(Warnings().back(), "Attempt to destroy a null object");
}

// One notification type with the exact lines expected from one take out of the cache and from one
// return.
struct NotificationCase {
  PoolItemNotificationType type;
  std::vector<std::string> taken;
  std::vector<std::string> returned;
};

class FastPoolNotificationTest : public FastPoolTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(FastPoolNotificationTest, TakenAndReturnedObjectsAreToldAsTheirPoolSays) {
  const NotificationCase& c = GetParam();
  FastPool* pool = EmptyPool(c.type);
  // This clone is new and therefore not notified, so after the return the list holds only the
  // return lines. The second take comes from the cache and is the one that must be heard.
  GameObject* object = Take(pool);
  pool->FastDestroy(object);
  EXPECT_EQ(Heard(), c.returned);
  Heard().clear();
  Take(pool);
  EXPECT_EQ(Heard(), c.taken);
}

// Interface calls and SendMessage stop at the two listeners on the root, while BroadcastMessage
// also reaches the child. Listeners on one object answer in the order they were added.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FastPoolNotificationTest,
    ::testing::Values(
        NotificationCase{PoolItemNotificationType::None, {}, {}},
        NotificationCase{PoolItemNotificationType::Interface,
                         {"first interface taken", "second interface taken"},
                         {"first interface returned", "second interface returned"}},
        NotificationCase{PoolItemNotificationType::SendMessage,
                         {"first message OnFastInstantiate", "second message OnFastInstantiate"},
                         {"first message OnFastDestroy", "second message OnFastDestroy"}},
        NotificationCase{PoolItemNotificationType::BroadcastMessage,
                         {"first message OnFastInstantiate", "second message OnFastInstantiate",
                          "child message OnFastInstantiate"},
                         {"first message OnFastDestroy", "second message OnFastDestroy",
                          "child message OnFastDestroy"}}));

TEST_F(FastPoolTest, PreloadedClonesAreCachedInactiveAndToldTheyWereReturned) {
  // The pool is built by hand because the notification type has to be in place before Init
  // preloads. Setting it afterwards, as the fixture's helper does, would come too late for these
  // clones.
  FastPool pool;
  pool.sourcePrefab = ally;
  pool.PreloadCount = 2;
  pool.NotificationType = PoolItemNotificationType::Interface;
  ASSERT_TRUE(pool.Init(manager->transform()));
  EXPECT_EQ(pool.Cached(), 2);
  // Two clones with two root listeners each give four lines; the child is not reached through the
  // interface.
  EXPECT_THAT(Heard(), ElementsAre("first interface returned", "second interface returned",
                                   "first interface returned", "second interface returned"));
  EXPECT_TRUE(Take(&pool)->activeInHierarchy());
}

// With warming off there is no scene copy: the source remains the template and the name has no
// suffix. Clones still come out active.
TEST_F(FastPoolTest, AColdPoolClonesTheTemplateItself) {
  FastPool pool(engine.resources().CreateTemplate("Spare"), manager->transform(), false, 2, 0);
  EXPECT_EQ(pool.Cached(), 2);
  EXPECT_EQ(pool.Name(), "Spare");
  EXPECT_TRUE(pool.sourcePrefab->IsTemplate());
  EXPECT_TRUE(Take(&pool)->activeInHierarchy());
}

TEST_F(FastPoolTest, ATakeWithAParentPlacesTheObjectRelativeToIt) {
  FastPool* pool = EmptyPool();
  GameObject* holder = world().CreateObject("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  GameObject* fresh = Take(pool, holder->transform());
  EXPECT_EQ(fresh->transform()->parent(), holder->transform());
  // The take position is local to the parent: {1, 2, 3} under a holder at {10, 0, 0} is {11, 2, 3}
  // in the world.
  EXPECT_EQ(fresh->transform()->position(), (Vector3{11, 2, 3}));
  pool->FastDestroy(fresh);
  // The first take created the object and this one reuses it, so both routes must place it alike.
  GameObject* again = Take(pool, holder->transform());
  EXPECT_EQ(again, fresh);
  EXPECT_EQ(again->transform()->position(), (Vector3{11, 2, 3}));
}

TEST_F(FastPoolTest, ParentOnCacheKeepsReturnedObjectsUnderThePoolRoot) {
  FastPool* pool = EmptyPool();
  // The pool root is the manager's transform, because the manager created the pool.
  pool->ParentOnCache = true;
  GameObject* object = Take(pool);
  pool->FastDestroy(object);
  EXPECT_EQ(object->transform()->parent(), manager->transform());
}

// Taken literally, an object cached under the pool root stays there when it
// is taken without a parent, and its position is read relative to the root.
TEST_F(FastPoolTest, ATakeWithoutAParentGoesToTheSceneRootInWorldSpace) {
  FastPool* pool = EmptyPool();
  pool->ParentOnCache = true;
  pool->FastDestroy(Take(pool));
  GameObject* object = Take(pool);
  EXPECT_EQ(object->transform()->parent(), nullptr);
  // Left under the root at x = 100, the object would read {101, 2, 3} here.
  EXPECT_EQ(object->transform()->position(), (Vector3{1, 2, 3}));
}

// Taken literally, a second return caches the object twice and two takes then
// hand the same object to two users.
TEST_F(FastPoolTest, ASecondReturnOfACachedObjectIsWarnedAndIgnored) {
  FastPool* pool = EmptyPool();
  GameObject* object = Take(pool);
  pool->FastDestroy(object);
  pool->FastDestroy(object);
  EXPECT_EQ(pool->Cached(), 1);
  EXPECT_THAT(Warnings(), ElementsAre("The object Ally_SceneSource is already back in the pool of Ally_SceneSource"));
  // One object is cached, so one of these takes reuses it and the other has to make a new clone.
  EXPECT_NE(Take(pool), Take(pool));
}

TEST_F(FastPoolTest, AnObjectReturnedToAPoolThatDidNotMakeItIsWarnedAndIgnored) {
  FastPool* allies = EmptyPool();
  FastPool* coins = FastPoolManager::CreatePool(engine.resources().CreateTemplate("Coin"), true, 0, 0);
  GameObject* object = Take(allies);
  // This object is a pool clone, but of another pool. The next one never came from a pool, and
  // both are refused with the same message.
  coins->FastDestroy(object);
  coins->FastDestroy(world().CreateObject("Stranger"));
  EXPECT_EQ(coins->Cached(), 0);
  // A refused object is left as it was, still active for whoever holds it.
  EXPECT_TRUE(object->activeSelf());
  EXPECT_THAT(Warnings(), ElementsAre("The object Ally_SceneSource was not made by the pool of Coin_SceneSource; it is not taken back",
                                      "The object Stranger was not made by the pool of Coin_SceneSource; it is not "
                                      "taken back"));
}

TEST_F(FastPoolTest, TypedTakesReturnTheComponentOrNull) {
  FastPool* pool = EmptyPool();
  EXPECT_NE(pool->FastInstantiate<Marker>(Vector3{}, Quaternion::Identity(), nullptr), nullptr);
  FastPool* bare = FastPoolManager::CreatePool(engine.resources().CreateTemplate("Bare"), true, 0, 0);
  // The template has no Marker, so the typed take gives null instead of a component.
  EXPECT_EQ(bare->FastInstantiate<Marker>(Vector3{}, Quaternion::Identity(), nullptr), nullptr);
  EXPECT_NE(pool->FastInstantiate(nullptr), nullptr);
}

TEST_F(FastPoolTest, NullTemplatesAreReportedAndGiveNoPool) {
  // The casts choose between the object and component overloads, which a bare nullptr would leave
  // ambiguous.
  EXPECT_EQ(FastPoolManager::GetPool(static_cast<GameObject*>(nullptr), true), nullptr);
  EXPECT_EQ(FastPoolManager::GetPool(static_cast<GameObject*>(nullptr), 2, true), nullptr);
  EXPECT_EQ(FastPoolManager::GetPool(static_cast<engine::Component*>(nullptr), true), nullptr);
  // No pool is registered under 7, so here the null template does matter, unlike a lookup of an
  // existing ID.
  EXPECT_EQ(FastPoolManager::GetPool(7, nullptr, true), nullptr);
  EXPECT_EQ(FastPoolManager::CreatePool(nullptr, true, 0, 0), nullptr);
  EXPECT_EQ(FastPoolManager::CreatePoolC<Marker>(nullptr, true, 0, 0), nullptr);
  FastPoolManager::CreatPoolIfNotExisted(nullptr, true, 0, 0);
  FastPool unset;
  EXPECT_FALSE(unset.Init(manager->transform()));
  EXPECT_FALSE(unset.IsValid());
  // Eight failing calls produce six lines, so a null result or a missing pool is not matched by an
  // error each time.
  EXPECT_THAT(Errors(), ElementsAre("Trying to get pool for null object", "Trying to get pool for null object",
                                    "Trying to get pool for null object", "Creating pool with null object",
                                    "Creating pool with null object", "Creating pool with null prefab!"));
  EXPECT_TRUE(manager->Pools().empty());
}

// The call passes false for warming and the pool is warm all the same. GetPool with false cannot
// create, so the pool it finds is the one made by the call before it.
TEST_F(FastPoolTest, CreatPoolIfNotExistedMakesAWarmPoolWhateverItsFlagSays) {
  FastPoolManager::CreatPoolIfNotExisted(ally, false, 1, 3);
  FastPool* pool = FastPoolManager::GetPool(ally, false);
  ASSERT_NE(pool, nullptr);
  EXPECT_TRUE(pool->WarmOnLoad);
  EXPECT_EQ(pool->Cached(), 1);
  EXPECT_EQ(pool->Capacity, 3);
}

TEST_F(FastPoolTest, DestroyPoolClearsItsCacheAtOnceAndForgetsIt) {
  FastPool* pool = FastPoolManager::GetPool(ally, true);
  GameObject* cached = Take(pool);
  pool->FastDestroy(cached);
  // The pool pointer is not used after this call. The cached object may still be queried because
  // its destruction is only pending.
  FastPoolManager::DestroyPool(pool);
  EXPECT_TRUE(cached->IsPendingDestroy());
  EXPECT_TRUE(manager->Pools().empty());
  EXPECT_EQ(FastPoolManager::GetPool(ally, false), nullptr);
}

TEST_F(FastPoolTest, TheSlowClearDestroysOneCachedObjectAFrame) {
  FastPool* allies = FastPoolManager::GetPool(ally, 2, true);
  FastPool* coins = FastPoolManager::GetPool(engine.resources().CreateTemplate("Coin"), 1, true);
  // The routine works through the cached objects of both pools, one per frame, and needs a live
  // object to run on, here the manager.
  manager->StartRoutine(FastPoolManager::CoDestroyPoolSlowly());
  std::vector<int> cached;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    cached.push_back(allies->Cached() + coins->Cached());
  }
  // Two plus one cached objects make three at the start, so the frames leave 2, 1, 0 and then 0
  // again.
  EXPECT_THAT(cached, ElementsAre(2, 1, 0, 0));
  // The pools are emptied but stay registered.
  EXPECT_EQ(manager->Pools().size(), 2u);
}

TEST_F(FastPoolTest, APoolDestroyedDuringItsSlowClearEndsTheClear) {
  FastPool* pool = FastPoolManager::GetPool(ally, 3, true);
  manager->StartRoutine(pool->CoClearCache());
  Step();
  // One object is gone by now and two remain when the pool disappears under the running routine.
  // The routine has to notice this and finish, leaving no routine in the engine.
  FastPoolManager::DestroyPool(pool);
  Step();
  Step();
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(FastPoolTest, PoolsConfiguredInTheSceneAreRegisteredWhenTheManagerWakes) {
  GameObject* coin = engine.resources().CreateTemplate("Coin");
  FastPoolManager* configured = nullptr;
  {
    // The fixture's manager has to be gone first, since a second one in the scene is refused.
    engine::Destroy(manager->gameObject());
    Step();
    // The batch holds back the manager's waking until the scope ends. Without it the manager would
    // wake inside AddComponent, before its list of pools is filled.
    engine::World::Batch batch(world());
    configured = world().CreateObject("Pools")->AddComponent<FastPoolManager>();
    auto keyed = std::make_unique<FastPool>();
    keyed->sourcePrefab = coin;
    keyed->PreloadCount = 2;
    keyed->useCustomID = true;
    keyed->customID = 9;
    auto duplicate = std::make_unique<FastPool>();
    duplicate->sourcePrefab = ally;
    duplicate->useCustomID = true;
    duplicate->customID = 9;
    configured->predefinedPools.push_back(std::move(keyed));
    // An entry with no prefab stands between the two that share ID 9, which shows that a failed
    // entry does not stop the ones after it.
    configured->predefinedPools.push_back(std::make_unique<FastPool>());
    configured->predefinedPools.push_back(std::move(duplicate));
  }
  EXPECT_EQ(FastPoolManager::Instance(), configured);
  // Waking empties the list, including the entries that were rejected.
  EXPECT_TRUE(configured->predefinedPools.empty());
  ASSERT_EQ(configured->Pools().size(), 1u);
  // Two cached clones match the first entry's preload count: the first pool with an ID keeps it
  // and the later one is turned away.
  EXPECT_EQ(FastPoolManager::GetPool(9, nullptr, false)->Cached(), 2);
  EXPECT_THAT(Errors(), ElementsAre("Creating pool with null prefab!",
                                    "FastPoolManager has a several pools with the same ID. Please make sure that all "
                                    "your pools have unique IDs"));
}

// Taken literally, the second manager goes on to set up its own pools with no
// map to keep them in.
TEST_F(FastPoolTest, ASecondManagerStopsAfterItsErrorLine) {
  GameObject* coin = engine.resources().CreateTemplate("Coin");
  FastPoolManager* second = nullptr;
  {
    engine::World::Batch batch(world());
    second = world().CreateObject("More pools")->AddComponent<FastPoolManager>();
    auto pool = std::make_unique<FastPool>();
    pool->sourcePrefab = coin;
    second->predefinedPools.push_back(std::move(pool));
  }
  EXPECT_THAT(Errors(), ElementsAre("You cannot have more than one instance of FastPoolManager in the scene!"));
  EXPECT_EQ(FastPoolManager::Instance(), manager);
  EXPECT_TRUE(second->Pools().empty());
  // No warm source was made for Coin, so the refused manager did not touch its configured pools.
  EXPECT_EQ(world().Find("Coin_SceneSource"), nullptr);
}

TEST_F(FastPoolTest, WithoutAManagerEveryCallIsAnErrorAndGivesNoPool) {
  // No step follows, so a manager marked for destruction already counts as missing.
  engine::Destroy(manager->gameObject());
  EXPECT_EQ(FastPoolManager::GetPool(ally, true), nullptr);
  EXPECT_EQ(FastPoolManager::CreatePool(5, ally, true, 0, 0), nullptr);
  EXPECT_THAT(Errors(), ElementsAre("There is no FastPoolManager in the scene; no pool can be used",
                                    "There is no FastPoolManager in the scene; no pool can be used"));
}

}  // namespace
