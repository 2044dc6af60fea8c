/*
 * Covers how objects are found, copied from templates, renamed, held by handles and loaded as
 * assets. Test hierarchies are built from Probe and two derived behaviours, copied or destroyed
 * through the engine, and then checked by pointer identity and by the recorded hook calls. Take
 * empties that record while Calls only looks at it, so a test calls Take first when the setup
 * calls should not count.
 */
#include "support/EngineFixture.h"

#include "engine/scene/Resources.h"

using enginetest::EngineTest;
using enginetest::Probe;
using enginetest::Calls;
using ::testing::ElementsAre;

namespace {

// Has no engine base class, so finding it or holding a handle to it has to work through the
// component that also derives from it.
class Marked {
 public:
  virtual ~Marked() = default;
};

class MarkedProbe : public Probe, public Marked {
  ENGINE_BEHAVIOUR(MarkedProbe, "Tests.MarkedProbe")
};

// Holds references into its own hierarchy and out of it.
class Linked : public Probe {
  ENGINE_BEHAVIOUR(Linked, "Tests.Linked")

 public:
  engine::Handle<engine::Transform> child;
  engine::Handle<Probe> sibling;
  engine::Handle<engine::GameObject> outside;
  std::vector<engine::Handle<engine::Transform>> all;
  int value = 0;
};

// Keeps the order of the probes, so a comparison of labels also checks the order of the search.
std::vector<std::string> Labels(const std::vector<Probe*>& probes) {
  std::vector<std::string> labels;
  for (Probe* p : probes) labels.push_back(p->label);
  return labels;
}

class FindAndTemplateTest : public EngineTest {};

// The inactive object, the one marked for destruction and the template are left out. A disabled
// component on an active object is still found, and so is the derived MarkedProbe.
TEST_F(FindAndTemplateTest, FindAllIsInCreationOrderOnActiveLiveObjectsOnly) {
  Spawn("a");
  Probe* hidden = Spawn("hidden");
  hidden->gameObject()->SetActive(false);
  Probe* doomed = Spawn("doomed");
  Spawn<MarkedProbe>("b");
  Probe* disabled = Spawn("disabled");
  disabled->SetEnabled(false);
  // No frame runs before the search, so the object must drop out of the results as soon as Destroy
  // is called.
  engine::Destroy(doomed->gameObject());
  world().CreateTemplate("template")->AddComponent<Probe>()->label = "template";
  EXPECT_THAT(Labels(engine::FindAll<Probe>()), ElementsAre("a", "b", "disabled"));
  ASSERT_EQ(engine::FindAll<Marked>().size(), 1u);
  EXPECT_EQ(engine::FindFirst<Probe>()->label, "a");
}

// References to objects inside the copied hierarchy must move to their counterparts in the copy,
// while a reference to an object outside must stay as it was. Plain values such as 42 are carried
// over.
TEST_F(FindAndTemplateTest, ACopyKeepsValuesAndPointsInsideItself) {
  engine::GameObject* outside = world().CreateObject("outside");
  engine::GameObject* root = engine.resources().CreateTemplate("Thing");
  root->SetTag("Thingy");
  root->SetLayer(7);
  root->transform()->SetLocalPosition({1, 2, 3});
  // Parented to a template root, the child becomes part of the template, so the probe added to it
  // does not wake.
  engine::GameObject* childObject = world().CreateObject("Child", root->transform());
  Probe* sibling = childObject->AddComponent<Probe>();
  sibling->label = "sibling";
  Linked* linked = root->AddComponent<Linked>();
  linked->label = "linked";
  linked->value = 42;
  linked->child = childObject->transform();
  linked->sibling = sibling;
  linked->outside = outside;
  linked->all = {root->transform(), childObject->transform()};
  EXPECT_TRUE(Calls().empty()) << "templates never wake";

  engine::GameObject* copy = engine::Instantiate(*engine.resources().LoadTemplate("Thing"));
  // The root's component wakes before the child's, although sibling was added to the template
  // before linked.
  EXPECT_THAT(Take(), ElementsAre("linked.Awake", "linked.OnEnable", "sibling.Awake", "sibling.OnEnable"));
  Linked* copied = copy->GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(copy->Name(), "Thing");
  EXPECT_EQ(copy->tag(), "Thingy");
  EXPECT_EQ(copy->layer(), 7);
  EXPECT_EQ(copy->transform()->position(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(copied->value, 42);
  engine::Transform* copiedChild = copy->transform()->Find("Child");
  ASSERT_NE(copiedChild, nullptr);
  EXPECT_EQ(copied->child.Get(), copiedChild);
  EXPECT_EQ(copied->sibling.Get(), copiedChild->gameObject()->GetComponent<Probe>());
  EXPECT_EQ(copied->outside.Get(), outside);
  ASSERT_EQ(copied->all.size(), 2u);
  EXPECT_EQ(copied->all[0].Get(), copy->transform());
  EXPECT_EQ(copied->all[1].Get(), copiedChild);
  EXPECT_EQ(linked->child.Get(), childObject->transform()) << "the template is untouched";
}

// The copy takes over the inactive state, so it hears nothing until SetActive. Its calls read
// "source" because the label was copied too.
TEST_F(FindAndTemplateTest, ACopyOfAnInactiveObjectSleepsUntilActivated) {
  Probe* source = Spawn("source");
  source->gameObject()->SetActive(false);
  Take();
  engine::GameObject* copy = engine::Instantiate(*source->gameObject());
  EXPECT_TRUE(Take().empty());
  copy->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("source.Awake", "source.OnEnable"));
}

TEST_F(FindAndTemplateTest, InstantiatePlacesTheCopyInTheWorldOrKeepsLocalValuesUnderAParent) {
  engine::GameObject* parent = world().CreateObject("parent");
  parent->transform()->SetPosition({10, 0, 0});
  engine::GameObject* original = world().CreateObject("original");
  original->transform()->SetLocalPosition({1, 0, 0});

  // This overload takes a world pose. The parent stands at x = 10, yet the copy must end at x = 0,
  // not 10.
  engine::GameObject* placed = engine::Instantiate(*original, {0, 5, 0}, engine::Quaternion::Euler(0, 90, 0),
                                                   parent->transform());
  EXPECT_EQ(placed->transform()->parent(), parent->transform());
  EXPECT_NEAR(placed->transform()->position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(placed->transform()->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(placed->transform()->eulerAngles().y, 90.0f, 1e-3f);

  // Without a pose the local position (1, 0, 0) is kept, which under the parent gives a world x of
  // 10 + 1 = 11.
  engine::GameObject* local = engine::Instantiate(*original, parent->transform());
  EXPECT_NEAR(local->transform()->position().x, 11.0f, 1e-5f);
}

TEST_F(FindAndTemplateTest, ObjectsCanBeRenamed) {
  engine::GameObject* object = world().CreateObject("before");
  object->SetName("after");
  EXPECT_EQ(world().Find("after"), object);
  EXPECT_EQ(world().Find("before"), nullptr);
}

TEST_F(FindAndTemplateTest, HandlesToInterfacesReadNullOnceFreed) {
  MarkedProbe* probe = Spawn<MarkedProbe>("m");
  // The cast selects the Marked part of the object, which need not have the same address as the
  // Probe part.
  engine::Handle<Marked> handle(static_cast<Marked*>(probe));
  EXPECT_EQ(handle.Get(), static_cast<Marked*>(probe));
  engine::Destroy(probe->gameObject());
  // The handle is read after a frame has run, once the destroyed object has been freed.
  Frame();
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(FindAndTemplateTest, DataAssetsAreLoadedByNameAndKind) {
  class Table : public engine::Object {};
  engine.resources().AddAsset("table", std::make_unique<Table>());
  EXPECT_NE(engine.resources().Load<Table>("table"), nullptr);
  // The name exists but the asset is of another kind, and that gives null just as an unknown name
  // does.
  EXPECT_EQ(engine.resources().Load<engine::GameObject>("table"), nullptr);
  EXPECT_EQ(engine.resources().Load<Table>("missing"), nullptr);
}

}  // namespace
