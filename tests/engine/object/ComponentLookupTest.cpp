/*
 * Looks up components by their own class or by bases that are not components, upwards and
 * downwards through a small tree of objects. SetUp builds the tree with one component pending
 * destruction and one object inactive, and the tests read the results as labels. No frame is run
 * after SetUp, so the pending component is still in memory and has to be passed over by the
 * lookups.
 */
#include "support/EngineFixture.h"

using enginetest::EngineTest;
using ::testing::ElementsAre;

namespace {

class Named {
 public:
  virtual ~Named() = default;
  std::string label;
};
class Other {
 public:
  virtual ~Other() = default;
};

// Named after the component in the object.
class NamedPart : public engine::Component, public Named {
  ENGINE_COMPONENT(NamedPart, "Tests.LookupNamedPart")
};
// Named before the behaviour in the object.
class NamedFirst : public Named, public engine::Behaviour {
  ENGINE_BEHAVIOUR(NamedFirst, "Tests.LookupNamedFirst")
};
// Reached through its second base.
class NamedSecond : public Other, public NamedPart {
  ENGINE_COMPONENT(NamedSecond, "Tests.LookupNamedSecond")
};

class ComponentLookupTest : public EngineTest {
 protected:
  template <typename T>
  T* Add(engine::GameObject* object, const std::string& label) {
    T* part = object->AddComponent<T>();
    part->label = label;
    return part;
  }
  static std::vector<std::string> Labels(const std::vector<Named*>& found) {
    std::vector<std::string> labels;
    for (const Named* named : found) labels.push_back(named->label);
    return labels;
  }
  // A failed lookup becomes the text "none", so hits and misses can be compared the same way.
  static std::string Label(const Named* found) { return found ? found->label : "none"; }

  // root (NamedPart "root") > middle (NamedFirst "middle", NamedSecond "second")
  //   > leaf (NamedFirst "leaf", being destroyed); hidden (inactive, NamedPart "hidden") under root.
  void SetUp() override {
    root_ = world().CreateObject("root");
    Add<NamedPart>(root_, "root");
    middle_ = world().CreateObject("middle", root_->transform());
    Add<NamedFirst>(middle_, "middle");
    Add<NamedSecond>(middle_, "second");
    leaf_ = world().CreateObject("leaf", middle_->transform());
    // Leaves the leaf without any live Named, so lookups starting there have to move on or come
    // back empty.
    engine::Destroy(Add<NamedFirst>(leaf_, "leaf"));
    engine::GameObject* hidden = world().CreateObject("hidden", root_->transform());
    Add<NamedPart>(hidden, "hidden");
    hidden->SetActive(false);
  }

  engine::GameObject* root_ = nullptr;
  engine::GameObject* middle_ = nullptr;
  engine::GameObject* leaf_ = nullptr;
};

TEST_F(ComponentLookupTest, UpwardLookupsFindTheNearestLiveMatchByAnyBase) {
  EXPECT_EQ(Label(leaf_->GetComponent<Named>()), "none");
  // Both components of the middle object match, and the one added first is returned.
  EXPECT_EQ(Label(leaf_->GetComponentInParent<Named>()), "middle");
  // NamedFirst is a Named but no NamedPart, so the search passes it and takes NamedSecond, which
  // derives from NamedPart.
  EXPECT_EQ(Label(leaf_->GetComponentInParent<NamedPart>()), "second");
  // Other is a separate base of NamedSecond, so the address has to be that of this base and not of
  // the component part.
  EXPECT_EQ(leaf_->GetComponentInParent<Other>(), static_cast<Other*>(middle_->GetComponent<NamedSecond>()));
  // The search begins at the object itself, so its own match comes before the one on the root.
  EXPECT_EQ(Label(middle_->GetComponentInParent<NamedPart>()), "second");
  EXPECT_EQ(Label(root_->GetComponentInParent<NamedFirst>()), "none");
  EXPECT_THAT(Labels(middle_->GetComponents<Named>()), ElementsAre("middle", "second"));
}

TEST_F(ComponentLookupTest, DownwardLookupsGoInOrderAndSeeInactiveObjectsOnlyWhenAsked) {
  // A parent comes before its children and components keep the order they were added in.
  EXPECT_THAT(Labels(root_->GetComponentsInChildren<Named>()), ElementsAre("root", "middle", "second"));
  EXPECT_THAT(Labels(root_->GetComponentsInChildren<Named>(true)), ElementsAre("root", "middle", "second", "hidden"));
  EXPECT_EQ(Label(root_->GetComponentInChildren<NamedFirst>()), "middle");
  EXPECT_EQ(Label(leaf_->GetComponentInChildren<Named>()), "none");
  auto* hidden = root_->transform()->Find("hidden")->gameObject();
  // The rule about inactive objects also holds for the object the search starts from.
  EXPECT_EQ(Label(hidden->GetComponentInChildren<Named>()), "none");
  EXPECT_EQ(Label(hidden->GetComponentInChildren<Named>(true)), "hidden");
}

}  // namespace
