#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

// Heap allocations through operator new are counted while a test asks; the
// replacements pair malloc with free themselves.
namespace {
bool counting = false;
std::uint64_t counted = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
  if (counting) ++counted;
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* block = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, rounded)
                                                          : std::malloc(rounded ? rounded : 1))
    return block;
  throw std::bad_alloc();
}
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return Allocate(size, 1); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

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

 protected:
  std::uint64_t AllocationsOf(const std::function<void()>& work) {
    counted = 0;
    counting = true;
    work();
    counting = false;
    return counted;
  }
};

TEST_P(StepAllocationTest, ASettledSceneStepsAndCastsWithoutAllocating) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  GetParam().build(*this);
  Step(100);
  EXPECT_EQ(AllocationsOf([this] { Step(20); }), 0u);
  engine::RaycastHit hit;
  EXPECT_EQ(AllocationsOf([&hit] {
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

}  // namespace
}  // namespace physics_test
