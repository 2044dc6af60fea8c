/*
 * Checks that a RaycastRegion, built once for a box and then asked for many rays, gives the same
 * hits as casting those rays through the whole world. The world's answers come from
 * Physics::RaycastAll, with the parts of a left-out object removed by hand, and both lists are
 * compared as text. A second test looks at leaving out alone, with a whole cart and with just one
 * of its parts.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastRegion.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Bounds;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Ground, a wall, a trigger, a ball, a pillar, and a cart: a body of two boxes, one of them
// reaching out over the ground, with a wheel-sized ball under it.
class RaycastRegionTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1, 5}, {4, 2, 0.2f}, false, 8);
    Box("Zone", {0, 1, -5}, {2, 2, 2}, true);
    Ball("Ball", {5, 1, 0}, 0.5f);
    engine::GameObject* pillar = engine.world().CreateObject("Pillar");
    pillar->transform()->SetPosition({-5, 1.5f, 0});
    pillar->AddComponent<engine::CapsuleCollider>()->SetRadius(0.5f);
    cart = engine.world().CreateObject("Cart");
    cart->transform()->SetPosition({0, 1, 2});
    Body(cart, true);
    // Parts are placed in world coordinates and then hung on the cart, and the tests count on them
    // staying put. The bed fills y = 0.9 to 1.1, the arm runs from x = 0.5 to 2.5, and the wheel,
    // 0.4 in radius at height 0.4, just touches the ground.
    Box("CartBed", {0, 1, 2}, {1, 0.2f, 2})->transform()->SetParent(cart->transform());
    Box("CartArm", {1.5f, 0.8f, 2}, {2, 0.2f, 0.2f})->transform()->SetParent(cart->transform());
    Ball("CartWheel", {0.6f, 0.4f, 2.8f}, 0.4f)->transform()->SetParent(cart->transform());
  }

  // Rays from origin in every direction of a coarse sphere, a length long.
  static std::vector<Vector3> Fan() {
    // 26 directions, the zero one being skipped. They are not of unit length, (1, 1, 0.5) being
    // 1.5 long, so both queries have to treat that length alike.
    std::vector<Vector3> directions;
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y)
        for (int z = -1; z <= 1; ++z)
          if (x || y || z) directions.push_back(Vector3(x, y, z * 0.5f));
    return directions;
  }

  // Text makes a failure easy to read. It keeps the order of the hits and six decimals of each
  // distance, so the two sides must agree that closely.
  static std::vector<std::string> Described(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& hit : hits)
      out.push_back(hit.collider->gameObject()->Name() + " at " + std::to_string(hit.distance));
    return out;
  }

  engine::GameObject* cart = nullptr;
};

struct RegionCase {
  const char* name;
  Vector3 centre;
  float reach;   // the box's half size
  // May exceed the reach: the last rows send rays of 3 and 10 out of boxes reaching 0.5 and 0.2,
  // and these too must find what the world finds.
  float length;  // of each ray
  QueryTriggerInteraction triggers;
  bool leaveOutCart;
};

// Each ray of a fan round the box's centre gets the world's hits, less the left-out cart's parts.
TEST_F(RaycastRegionTest, EveryRayGetsTheHitsTheWholeWorldGivesIt) {
  constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
  constexpr auto kCollide = QueryTriggerInteraction::Collide;
  const RegionCase cases[] = {
      {"on the ground by the wall's end", {2.0f, 0.3f, 4.8f}, 1.0f, 0.9f, kIgnore, false},
      {"against the ball", {4.2f, 0.8f, 0.3f}, 1.0f, 0.9f, kIgnore, false},
      {"against the pillar's cap", {-5.0f, 2.9f, 0.4f}, 1.0f, 0.9f, kIgnore, false},
      {"by the trigger, which counts", {1.5f, 0.6f, -4.5f}, 1.0f, 0.9f, kCollide, false},
      {"by the trigger, which does not", {1.5f, 0.6f, -4.5f}, 1.0f, 0.9f, kIgnore, false},
      {"under the cart, every part hit", {0.6f, 0.4f, 2.2f}, 1.5f, 1.2f, kIgnore, false},
      {"under the cart, left out", {0.6f, 0.4f, 2.2f}, 1.5f, 1.2f, kIgnore, true},
      {"rays longer than the box", {0.6f, 0.4f, 2.2f}, 0.5f, 3.0f, kIgnore, true},
      {"rays far past the box", {1.0f, 1.0f, 3.5f}, 0.2f, 10.0f, kIgnore, true},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Transform* leftOut = c.leaveOutCart ? cart->transform() : nullptr;
    // Bounds takes a full size, hence twice the reach. One region serves the whole fan, as nothing
    // in the scene moves in between.
    const engine::RaycastRegion region(Bounds(c.centre, Vector3::One() * (2 * c.reach)), LayerMask::Everything(),
                                       c.triggers, leftOut);
    int hits = 0;
    for (const Vector3& direction : Fan()) {
      SCOPED_TRACE(std::to_string(direction.x) + " " + std::to_string(direction.y) + " " + std::to_string(direction.z));
      std::vector<RaycastHit> world =
          Physics::RaycastAll(c.centre, direction, c.length, LayerMask::Everything(), c.triggers);
      // With nothing left out the test is false for every hit and the world's list stays whole.
      std::erase_if(world,
                    [&](const RaycastHit& hit) { return leftOut && hit.collider->transform()->IsChildOf(leftOut); });
      const std::vector<RaycastHit> inRegion = region.RaycastAll(c.centre, direction, c.length);
      EXPECT_EQ(Described(inRegion), Described(world));
      // The nearest hit alone, as a wheel asks for it, is the first of them.
      const std::optional<RaycastHit> nearest = region.Raycast(c.centre, direction, c.length);
      // An empty answer becomes an empty list, so a miss and a hit go through the same comparison.
      EXPECT_EQ(Described(nearest ? std::vector<RaycastHit>{*nearest} : std::vector<RaycastHit>{}),
                Described(world.empty() ? world : std::vector<RaycastHit>{world.front()}));
      hits += static_cast<int>(world.size());
    }
    EXPECT_GT(hits, 0);  // the fan reaches something in every case
  }
}

TEST_F(RaycastRegionTest, TheLeftOutObjectsPartsAreNeverHitAndTheRestAre) {
  // The bed's underside is 0.5 above this point and the ground 0.4 below it, both within the rays'
  // length of 1.2.
  const Vector3 underTheBed{0, 0.4f, 2};
  const Bounds box(underTheBed, Vector3::One() * 3);
  const auto names = [&](const engine::Transform* leftOut, Vector3 direction) {
    std::vector<std::string> out;
    const engine::RaycastRegion region(box, LayerMask::Everything(), QueryTriggerInteraction::Ignore, leftOut);
    for (const RaycastHit& hit : region.RaycastAll(underTheBed, direction, 1.2f))
      out.push_back(hit.collider->gameObject()->Name());
    return out;
  };
  EXPECT_EQ(names(nullptr, {0, 1, 0}), std::vector<std::string>{"CartBed"});
  EXPECT_EQ(names(cart->transform(), {0, 1, 0}), std::vector<std::string>{});
  EXPECT_EQ(names(cart->transform(), {0, -1, 0}), std::vector<std::string>{"Ground"});
  // Leaving out one part spares its siblings: the arm's transform is given here, and the bed on
  // the same cart is still hit.
  EXPECT_EQ(names(engine.world().Find("CartArm")->transform(), {0, 1, 0}), std::vector<std::string>{"CartBed"});
}

}  // namespace
}  // namespace physics_test
