#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/AllocationCount.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class StepAllocationTest;

struct QuietCase {
  const char* name;
  std::function<void(StepAllocationTest&)> build;  // what stands on the ground
};

// Once a scene has settled, stepping it again (bodies resting on the ground,
// touching it every step) and casting rays into it take nothing from the heap.
class StepAllocationTest : public PhysicsFixture, public ::testing::WithParamInterface<QuietCase> {
 public:
  using PhysicsFixture::Body;
  using PhysicsFixture::Box;
  engine::World& world() { return engine.world(); }
};

TEST_P(StepAllocationTest, ASettledSceneStepsAndCastsWithoutAllocating) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  GetParam().build(*this);
  Step(100);
  EXPECT_EQ(enginetest::AllocationCount::Of([this] { Step(20); }), 0u);
  engine::RaycastHit hit;
  EXPECT_EQ(enginetest::AllocationCount::Of([&hit] {
              for (int i = 0; i < 20; ++i) ASSERT_TRUE(engine::Physics::Raycast({0, 5, 6}, {0, -1, 0}, hit, 10.0f));
            }),
            0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, StepAllocationTest,
    ::testing::Values(QuietCase{"ACrateOnTheGround",
                                [](StepAllocationTest& scene) {
                                  StepAllocationTest::Body(scene.Box("Crate", {0, 0.5f, 0}, {1, 1, 1}), false);
                                }},
                      QuietCase{"ACarOnItsWheels",
                                [](StepAllocationTest& scene) {
                                  engine::GameObject* car = scene.Box("Car", {0, 1, 0}, {1.6f, 0.5f, 3.6f});
                                  StepAllocationTest::Body(car, false)->SetMass(800);
                                  for (float x : {-0.8f, 0.8f})
                                    for (float z : {-1.3f, 1.3f}) {
                                      engine::GameObject* wheel = scene.world().CreateObject("Wheel", car->transform());
                                      wheel->transform()->SetLocalPosition({x, -0.3f, z});
                                      wheel->AddComponent<engine::WheelCollider>()->SetRadius(0.35f);
                                    }
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts what its object hears without taking anything from the heap itself.
class ContactTally : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ContactTally, "Test.ContactTally")

 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  int hits = 0;
  void OnTriggerEnter(engine::Collider& /*other*/) override { ++enters; }
  void OnTriggerStay(engine::Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(engine::Collider& /*other*/) override { ++exits; }
  void OnCollisionEnter(engine::Collision& c) override { hits += c.contactCount() > 0 ? 1 : 0; }
};

// A crate dropped again and again through a trigger onto the ground: once the
// first drops have been seen, the touches that begin and end take nothing from
// the heap, nor does telling the listeners on both sides.
class ContactAllocationTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40})->AddComponent<ContactTally>();
    zone = Box("Zone", {0, 1.5f, 0}, {4, 1, 4}, true)->AddComponent<ContactTally>();
    crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    crateBody = Body(crate, false);
    crateTally = crate->AddComponent<ContactTally>();
  }
  void Drops(int count) {
    for (int i = 0; i < count; ++i) {
      crate->transform()->SetPosition({0, 3, 0});
      crateBody->SetVelocity({});
      Step(60);
    }
  }
  ContactTally* ground = nullptr;
  ContactTally* zone = nullptr;
  engine::GameObject* crate = nullptr;
  engine::Rigidbody* crateBody = nullptr;
  ContactTally* crateTally = nullptr;
};

TEST_F(ContactAllocationTest, TouchesBeginningAndEndingAllocateNothingAfterTheFirstDrops) {
  Drops(2);
  const ContactTally before = *crateTally;
  EXPECT_EQ(enginetest::AllocationCount::Of([this] { Drops(3); }), 0u);
  EXPECT_EQ(crateTally->hits - before.hits, 3);
  EXPECT_EQ(crateTally->enters - before.enters, 3);
  EXPECT_EQ(crateTally->exits - before.exits, 3);
  EXPECT_GT(crateTally->stays, before.stays);
  EXPECT_EQ(ground->hits, crateTally->hits);
  EXPECT_EQ(zone->enters, crateTally->enters);
}

// Many more pairs at once than the scene has had touching, at the first
// touches after one drop: the pair storage already has room for them.
TEST_F(ContactAllocationTest, ManyNewPairsAtOnceAllocateNothing) {
  std::vector<engine::GameObject*> more;
  for (int i = 0; i < 12; ++i) {
    more.push_back(Box("More", {static_cast<float>(i * 2 - 12), 50, 5}, {1, 1, 1}));
    Body(more.back(), false, false);
  }
  Drops(1);
  EXPECT_EQ(enginetest::AllocationCount::Of([&] {
              for (engine::GameObject* box : more)
                box->transform()->SetPosition(box->transform()->position() - Vector3{0, 49.6f, 0});
              Step(2);
            }),
            0u);
  EXPECT_EQ(ground->hits, 1 + 12);
}

}  // namespace
}  // namespace physics_test
