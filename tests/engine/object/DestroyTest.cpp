/*
 * Checks when destroyed objects and components go away, and which callbacks they get on the way.
 * Probes write their calls to a log that Take hands over and empties, so a test calls it first to
 * drop what came before the part it checks. Destruction is only marked at the call and carried out
 * at the end of the frame, which is why each test runs a frame before looking at the outcome.
 */
#include "support/EngineFixture.h"

using enginetest::EngineTest;
using enginetest::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DestroyTest : public EngineTest {};

TEST_F(DestroyTest, GoesAtTheEndOfTheFrameWithItsChildrenAndHearsNothingMeanwhile) {
  Probe* parent = Spawn("p");
  Probe* child = Spawn("c", parent->transform());
  Frame();
  Take();
  engine::Handle<Probe> parentHandle(parent);
  engine::Handle<engine::GameObject> childObject(child->gameObject());
  engine::Destroy(parent->gameObject());
  // A second call on the same object must not bring a second round of callbacks.
  engine::Destroy(parent->gameObject());
  EXPECT_TRUE(parentHandle) << "memory stays until the end of the frame";
  EXPECT_TRUE(parent->gameObject()->IsPendingDestroy());
  EXPECT_TRUE(child->gameObject()->IsPendingDestroy());
  Frame();
  EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childObject);
}

TEST_F(DestroyTest, ADisabledBehaviourIsDestroyedWithoutOnDisable) {
  Probe* probe = Spawn("a");
  // OnDisable is heard here already and dropped by the Take below, so the destruction adds only
  // OnDestroy.
  probe->SetEnabled(false);
  Take();
  engine::Destroy(probe->gameObject());
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a.OnDestroy"));
}

TEST_F(DestroyTest, AnObjectThatNeverWokeGetsNoCallbacks) {
  engine::GameObject* object = world().CreateObject("sleeper");
  // Switched off before the probe is added, so the probe never wakes.
  object->SetActive(false);
  object->AddComponent<Probe>()->label = "sleeper";
  engine::Destroy(object);
  Frame();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  Probe* probe = Spawn("a");
  engine::GameObject* object = probe->gameObject();
  Take();
  engine::Destroy(probe);
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
  // The one component left is the transform.
  EXPECT_EQ(object->Components().size(), 1u);
}

TEST_F(DestroyTest, ATransformCannotBeDestroyedAlone) {
  engine::GameObject* object = world().CreateObject("a");
  engine::Destroy(object->transform());
  Frame();
  EXPECT_NE(object->transform(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

class Destroyer : public Probe {
  ENGINE_BEHAVIOUR(Destroyer, "Tests.Destroyer")

 public:
  engine::Handle<engine::GameObject> victim;
  void Update() override {
    // Logged first, so that "d.Update" comes before anything the destruction causes.
    Probe::Update();
    engine::Destroy(victim.Get());
  }
};

TEST_F(DestroyTest, DestroyedDuringUpdateItIsSkippedForTheRestOfTheFrame) {
  // Spawned before the victim, so its Update runs first and the victim's own never comes, although
  // both have had their Start.
  Destroyer* destroyer = Spawn<Destroyer>("d");
  Probe* victim = Spawn("v");
  destroyer->victim = victim->gameObject();
  Take();
  Frame();
  EXPECT_THAT(Take(), ElementsAre("d.Start", "v.Start", "d.Update", "d.LateUpdate", "v.OnDisable", "v.OnDestroy"));
}

TEST_F(DestroyTest, DestroyAfterADelayCountsScaledTime) {
  Probe* probe = Spawn("a");
  engine::Handle<Probe> handle(probe);
  engine::Destroy(probe->gameObject(), 0.5f);
  // 20 x 0.02 s is 0.4 s, short of the delay; six more frames make 0.52 s and pass it.
  Frames(20, 0.02);
  EXPECT_TRUE(handle);
  Frames(6, 0.02);
  EXPECT_FALSE(handle);
}

}  // namespace
