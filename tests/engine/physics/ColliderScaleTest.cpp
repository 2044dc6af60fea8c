/*
 * Checks that collision shapes follow the scale of their transform, down to zero and back, and are
 * not rebuilt when the scale stays the same. Scale changes are made on the transform and take
 * effect in the next Step, after which the tests look at trigger callbacks, ray hits or the Bullet
 * shape itself. The ray tests run once for each placement of the collider.
 */
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::Vector3;
using Heard = std::vector<std::string>;

class ColliderScaleTest : public PhysicsFixture {
 protected:
  // Whether a ray along +z at height 0 and sideways offset x hits anything.
  bool RayHitsAt(float x) {
    // The ray starts at z = -50 and is 100 long, so it passes right through a crate at the origin,
    // even one scaled to 25.
    engine::RaycastHit hit;
    return Physics::Raycast({x, 0, -50}, {0, 0, 1}, hit, 100.0f);
  }
  // The Bullet shape the world holds for the only collision object it has.
  const btCollisionShape* OnlyShape() {
    const auto& objects = engine.System<engine::PhysicsWorld>().bullet().getCollisionObjectArray();
    // Null unless there is exactly one collision object, so a test that adds a second one fails
    // instead of looking at the wrong shape.
    return objects.size() == 1 ? objects[0]->getCollisionShape() : nullptr;
  }
};

// At zero scale the trigger must act as if it were not there. Growing it counts as an enter and
// shrinking it as an exit, though the ball never moves.
TEST_F(ColliderScaleTest, ATriggerGrownFromNothingIsEnteredAndShrunkAwayIsLeft) {
  GameObject* zone = engine.world().CreateObject("Zone");
  zone->transform()->SetLocalScale(Vector3::Zero());
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({2, 2, 2});
  box->SetIsTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  // Kinematic, so gravity does not carry the ball out of the zone between steps.
  Body(Ball("Ball", {0.5f, 0, 0}, 0.25f), true);
  Step();
  EXPECT_EQ(log->Take(), Heard{});
  zone->transform()->SetLocalScale(Vector3::One());
  Step();
  EXPECT_EQ(log->Take(), Heard{"enter:Ball"});
  zone->transform()->SetLocalScale(Vector3::Zero());
  Step();
  EXPECT_EQ(log->Take(), Heard{"exit:Ball"});
  zone->transform()->SetLocalScale(Vector3::One());
  Step();
  EXPECT_EQ(log->Take(), Heard{"enter:Ball"});
}

TEST_F(ColliderScaleTest, ResizingATriggerAroundABallKeepsItInside) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* log = zone->AddComponent<ContactLog>();
  Body(Ball("Ball", {0.5f, 0, 0}, 0.25f), true);
  Step();
  EXPECT_EQ(log->Take(), Heard{"enter:Ball"});
  zone->transform()->SetLocalScale(Vector3::One() * 3.0f);
  Step();
  // The resized trigger must keep its list of contacts. If that were lost, the ball would be heard
  // entering again.
  EXPECT_EQ(log->Take(), Heard{"stay:Ball"});
  zone->transform()->SetLocalScale(Vector3::One() * 0.1f);  // now 0.2 wide: the ball at 0.5 is out
  Step();
  // The zone now reaches 0.1 from the centre, while the ball with radius 0.25 at x = 0.5 begins at
  // 0.25.
  EXPECT_EQ(log->Take(), Heard{"exit:Ball"});
}

// Where the scaled collider sits: alone, in a body's compound, or under a scaled parent.
enum class Placement { Standing, OnABody, UnderAParent };

class ColliderScaleRays : public ColliderScaleTest, public ::testing::WithParamInterface<Placement> {
 protected:
  // A unit box at the origin placed as asked; returns the object whose scale changes.
  GameObject* MakeCrate(Placement placement) {
    GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    if (placement == Placement::OnABody) Body(crate, true, false);
    if (placement != Placement::UnderAParent) return crate;
    GameObject* parent = engine.world().CreateObject("Stack");
    // The parent is at the origin with unit scale, so the crate stays in place. From here on its
    // size changes through the parent alone.
    crate->transform()->SetParent(parent->transform());
    return parent;
  }
};

TEST_P(ColliderScaleRays, TheShapeFollowsTheLossyScaleBothWays) {
  GameObject* scaled = MakeCrate(GetParam());
  Step();
  EXPECT_TRUE(RayHitsAt(0.0f));
  EXPECT_FALSE(RayHitsAt(12.0f));
  scaled->transform()->SetLocalScale(Vector3::One() * 25.0f);
  Step();
  // A unit crate scaled by 25 reaches 12.5 to each side, so the ray at 12 hits. At scale 1 it
  // reaches 0.5 and the same ray misses.
  EXPECT_TRUE(RayHitsAt(12.0f));
  scaled->transform()->SetLocalScale(Vector3::Zero());
  Step();
  EXPECT_FALSE(RayHitsAt(0.0f));
  scaled->transform()->SetLocalScale(Vector3::One());
  Step();
  EXPECT_TRUE(RayHitsAt(0.0f));
  EXPECT_FALSE(RayHitsAt(12.0f));
}

INSTANTIATE_TEST_SUITE_P(Colliders, ColliderScaleRays,
                         ::testing::Values(Placement::Standing, Placement::OnABody, Placement::UnderAParent),
                         [](const auto& info) {
                           switch (info.param) {
                             case Placement::Standing: return std::string("Standing");
                             case Placement::OnABody: return std::string("OnABody");
                             case Placement::UnderAParent: return std::string("UnderAParent");
                           }
                           // Reached only for a value outside the enum, as the switch returns for
                           // all three placements.
                           return std::string();
                         });

// Moving the crate and writing the scale it already has must leave the same shape object in use,
// hence the comparison of pointers.
TEST_F(ColliderScaleTest, AnUnchangedScaleKeepsTheBuiltShape) {
  GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  Step();
  const btCollisionShape* built = OnlyShape();
  ASSERT_NE(built, nullptr);
  crate->transform()->SetPosition({1, 0, 0});
  crate->transform()->SetLocalScale(Vector3::One());
  Step(3);
  EXPECT_EQ(OnlyShape(), built);
}

}  // namespace
}  // namespace physics_test
