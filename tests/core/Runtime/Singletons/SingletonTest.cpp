/*
 * Checks how a manager class gets its single instance, using small manager classes that count
 * their Init calls. A copy that wakes becomes the instance and runs Init, unless another one
 * already holds that place, in which case its object is marked for destruction and Init is left
 * out. The class's singletonAttribute names a stored template and says whether the manager
 * survives a scene load. ResolveInstance is the way to ask for an instance when none has woken,
 * and it either builds one from the template or logs why it cannot.
 */
#include "core/Runtime/Singletons/Singleton.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "core/Runtime/Singletons/ManagerStartOrder.h"
#include "core/Runtime/Singletons/SerializedSingleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::Singleton::ManagerStartOrder;
using ZorvGame::Core::Runtime::Singleton::SerializedSingleton;
using ZorvGame::Core::Runtime::Singleton::Singleton;
using ZorvGame::Core::Runtime::Singleton::SingletonAttribute;

// The ordered managers and the plain component write to this one list, so that their order can be
// compared. It lives as long as the program, so SetUp has to empty it for each test.
std::vector<std::string>& InitOrder() {
  static std::vector<std::string> order;
  return order;
}

class KeptManager : public Singleton<KeptManager> {
  ENGINE_BEHAVIOUR(KeptManager, "Tests.KeptManager")

 public:
  // The first value is the name under which a template is looked up, and true keeps the manager
  // across scene loads.
  static constexpr SingletonAttribute singletonAttribute{"KeptManagerTemplate", true};
  int inits = 0;
  void Init() override { ++inits; }
  using Singleton::ResolveInstance;
};

// Declares no singletonAttribute, so it has no template to be built from and goes away with its
// scene.
class SceneManagerOnly : public Singleton<SceneManagerOnly> {
  ENGINE_BEHAVIOUR(SceneManagerOnly, "Tests.SceneManagerOnly")

 public:
  int inits = 0;
  void Init() override { ++inits; }
  using Singleton::ResolveInstance;
};

class UnnamedManager : public Singleton<UnnamedManager> {
  ENGINE_BEHAVIOUR(UnnamedManager, "Tests.UnnamedManager")

 public:
  // The attribute exists but its name is empty, which leads to a different error from having no
  // attribute at all.
  static constexpr SingletonAttribute singletonAttribute{""};
  void Init() override {}
  using Singleton::ResolveInstance;
};

class TableManager : public SerializedSingleton<TableManager> {
  ENGINE_BEHAVIOUR(TableManager, "Tests.TableManager")

 public:
  static constexpr SingletonAttribute singletonAttribute{"TableManager", true};
  int inits = 0;
  void Init() override { ++inits; }
};

template <int Order>
class OrderedManager : public Singleton<OrderedManager<Order>> {
  // The number is part of the type name as well, so each instantiation has a name of its own
  // beside its execution order.
  ENGINE_BEHAVIOUR_ORDER(OrderedManager, "Tests.OrderedManager" + std::to_string(Order), Order)

 public:
  void Init() override { InitOrder().push_back(std::to_string(Order)); }
};

class LateComponent : public engine::Behaviour {
  ENGINE_BEHAVIOUR(LateComponent, "Tests.LateComponent")

 public:
  void Awake() override { InitOrder().push_back("component"); }
};

class SingletonTest : public EngineFixture {
 protected:
  void SetUp() override {
    InitOrder().clear();
    // The scenes build nothing, so the managers in a test are the ones it makes itself. The first
    // is loaded here to give the later loads a scene to leave.
    engine.scenes().Register(1, "first", [](engine::World&) {});
    engine.scenes().Register(2, "second", [](engine::World&) {});
    engine.LoadSceneNow(1);
  }

  template <typename T>
  T* Make(const char* name = "manager") {
    return world().CreateObject(name)->AddComponent<T>();
  }

  void LoadScene(int index) {
    engine.scenes().LoadScene(index);
    // The request needs a frame to be carried out in, so the step comes before the test looks at
    // the result.
    Step();
  }
};

TEST_F(SingletonTest, OneCopyBecomesTheInstanceRunsInitOnceAndPersistsWhenItsClassSaysSo) {
  KeptManager* manager = Make<KeptManager>();
  // The object is active and made outside a batch, so the manager wakes inside AddComponent and is
  // the instance as soon as Make returns.
  EXPECT_EQ(KeptManager::Instance(), manager);
  EXPECT_EQ(manager->inits, 1);

  LoadScene(2);
  EXPECT_EQ(KeptManager::Instance(), manager);
  EXPECT_EQ(manager->inits, 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, TwoCopiesInOneSceneKeepTheFirstWithOneWarning) {
  KeptManager* first = nullptr;
  KeptManager* second = nullptr;
  {
    // A batch holds back waking until its scope closes, so both copies exist when the first one
    // wakes. Without it the first would wake alone and there would be no pair to warn about.
    engine::World::Batch batch(world());
    first = Make<KeptManager>("first");
    second = Make<KeptManager>("second");
  }
  EXPECT_EQ(KeptManager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  // The losing copy is only marked for destruction, so its fields can still be read here. The step
  // further down removes it, leaving one copy in the world.
  EXPECT_EQ(second->inits, 0);
  EXPECT_TRUE(second->gameObject()->IsPendingDestroy());
  EXPECT_THAT(Warnings(), ElementsAre("There is more than one instance of Singleton of type \"Tests.KeptManager\". "
                                      "Keeping the first. Destroying the others."));
  Step();
  EXPECT_EQ(world().FindAll<KeptManager>().size(), 1u);
}

TEST_F(SingletonTest, AKeptManagerMeetingACopyInTheNextSceneDestroysTheCopyWithoutInit) {
  KeptManager* first = Make<KeptManager>();
  KeptManager* arriving = nullptr;
  engine.scenes().Register(3, "third", [&arriving](engine::World& w) {
    // The pointer is kept so that the rejected copy can be looked at after the load. Its object is
    // pending destruction but not yet freed.
    arriving = w.CreateObject("manager again")->AddComponent<KeptManager>();
  });
  LoadScene(3);
  ASSERT_NE(arriving, nullptr);
  EXPECT_EQ(arriving->inits, 0);
  EXPECT_TRUE(arriving->gameObject()->IsPendingDestroy());
  EXPECT_EQ(KeptManager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
}

TEST_F(SingletonTest, AManagerWithoutTheAttributeIsResolvedButNotKeptAcrossLoads) {
  SceneManagerOnly* manager = Make<SceneManagerOnly>();
  EXPECT_EQ(SceneManagerOnly::Instance(), manager);
  EXPECT_EQ(manager->inits, 1);
  LoadScene(2);
  EXPECT_EQ(SceneManagerOnly::Instance(), nullptr);
}

// The handle is weak: a scene's own manager that is being unloaded gives way
// to the copy the next scene brings.
TEST_F(SingletonTest, TheNextScenesCopyReplacesAManagerThatIsBeingUnloaded) {
  Make<SceneManagerOnly>("old");
  SceneManagerOnly* next = nullptr;
  engine.scenes().Register(3, "third", [&next](engine::World& w) {
    next = w.CreateObject("new")->AddComponent<SceneManagerOnly>();
  });
  LoadScene(3);
  EXPECT_EQ(SceneManagerOnly::Instance(), next);
  // The new manager runs its own Init, since it is a different object and not a continuation of
  // the old one.
  EXPECT_EQ(next->inits, 1);
}

TEST_F(SingletonTest, InstanceIsNullBeforeTheManagerWakes) {
  // This batch stays open until the end of the test, so the check runs while the manager exists
  // but has not woken.
  engine::World::Batch batch(world());
  Make<SceneManagerOnly>();
  EXPECT_EQ(SceneManagerOnly::Instance(), nullptr);
}

TEST_F(SingletonTest, InstanceReadsNullOnceItsObjectIsDestroyed) {
  SceneManagerOnly* manager = Make<SceneManagerOnly>();
  engine::Destroy(manager->gameObject());
  // No step comes in between: an object marked for destruction stops counting as the instance at
  // once, before it is freed.
  EXPECT_EQ(SceneManagerOnly::Instance(), nullptr);
}

TEST_F(SingletonTest, TheSerializedBaseResolvesTheSameWay) {
  TableManager* manager = Make<TableManager>();
  Make<TableManager>("copy");
  EXPECT_EQ(TableManager::Instance(), manager);
  EXPECT_EQ(manager->inits, 1);
}

TEST_F(SingletonTest, TheThreeFixedOrdersWakeAheadOfEverythingElse) {
  {
    engine::World::Batch batch(world());
    // The component is made first, and without the batch it would also wake first. Waking
    // together, they go by execution order, lowest number first, and the component without a fixed
    // order comes last.
    Make<LateComponent>();
    Make<OrderedManager<ManagerStartOrder::Tick>>();
    Make<OrderedManager<ManagerStartOrder::RemoteConfig>>();
    Make<OrderedManager<ManagerStartOrder::Tracking>>();
  }
  EXPECT_THAT(InitOrder(), ElementsAre("-5000", "-4999", "-4997", "component"));
}

// A stored manager on an inactive object is not found in the scene, yet it is
// still the instance: a copy that wakes then must not start a second manager.
TEST_F(SingletonTest, ACopyThatIsNotTheInstanceNeverRunsInit) {
  KeptManager* first = Make<KeptManager>();
  first->gameObject()->SetActive(false);
  // Made outside a batch, the copy wakes at once and has to be turned down while the instance is
  // inactive.
  KeptManager* copy = Make<KeptManager>("copy");
  EXPECT_EQ(copy->inits, 0);
  EXPECT_TRUE(copy->gameObject()->IsPendingDestroy());
  EXPECT_EQ(KeptManager::Instance(), first);
}

TEST_F(SingletonTest, ResolvingWithNoCopyLiveReportsWhatIsMissing) {
  // The three calls take three different ways to fail: no attribute, an attribute with an empty
  // name, and a name for which no template is stored. Each logs one error, in the order of the
  // calls, and the instance stays null. The messages are compared whole, spacing included.
  SceneManagerOnly::ResolveInstance();
  UnnamedManager::ResolveInstance();
  KeptManager::ResolveInstance();
  EXPECT_THAT(Errors(),
              ElementsAre("Tests.SceneManagerOnlyclass does not have SingletonAttribute ! Please add SingletonAttribute "
                          "for Tests.SceneManagerOnly",
                          "Cannot find prefab of Tests.UnnamedManager",
                          "Cannot find prefab of Tests.KeptManager! Put prefab ofTests.KeptManager into Resources folder"));
  EXPECT_EQ(SceneManagerOnly::Instance(), nullptr);
  EXPECT_EQ(UnnamedManager::Instance(), nullptr);
  EXPECT_EQ(KeptManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ResolvingWithNoCopyLiveMakesOneFromTheStoredTemplate) {
  // The template's name has to match the one in KeptManager's attribute, as that is how it is
  // looked up.
  engine::GameObject* source = engine.resources().CreateTemplate("KeptManagerTemplate");
  source->AddComponent<KeptManager>();
  KeptManager::ResolveInstance();
  KeptManager* made = KeptManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->gameObject()->IsTemplate());
  // The instance is a new live object named after its type, not after the template, and it has run
  // Init once by the time ResolveInstance returns.
  EXPECT_EQ(made->gameObject()->Name(), "Tests.KeptManager");
  EXPECT_EQ(made->inits, 1);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
