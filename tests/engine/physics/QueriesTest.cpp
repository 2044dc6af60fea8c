/*
 * Builds a small fixed scene for each test and checks the engine's physics queries against
 * distances, normals and names worked out by hand from that scene. Most tests walk a table of
 * cases: each row goes through the Physics call, and the collider it reports is told by its
 * object's name. SetUp places every object the tables rely on, so moving one there changes the
 * expected numbers in many rows. One test calls Bullet directly to pin down behaviour the engine's
 * own rule differs from. The last tests cover collider bounds, camera rays and layer names.
 */
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/physics/CameraProjection.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;

constexpr int kWallLayer = 8;
constexpr QueryTriggerInteraction kIgnore = QueryTriggerInteraction::Ignore;
constexpr QueryTriggerInteraction kCollide = QueryTriggerInteraction::Collide;
// The rows that use this expect triggers to count, as "trigger by the global setting" shows, so
// they rest on the global setting being on when the test starts.
constexpr QueryTriggerInteraction kGlobal = QueryTriggerInteraction::UseGlobal;

// Ground, a wall ahead on its own layer, a trigger behind, a ball to the right.
class QueriesTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // Sizes are full extents about the centre. The ground's top is at y = -0.5 + 0.5 = 0, the
    // wall's near face at z = 5 - 0.1 = 4.9 and its ends at x = -2 and 2. The zone spans z = -6 to
    // -4, the ball's near side is at x = 4.5 and the pillar's at x = -4.5.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1, 5}, {4, 2, 0.2f}, false, kWallLayer);
    Box("Zone", {0, 1, -5}, {2, 2, 2}, true);
    Ball("Ball", {5, 1, 0}, 0.5f);
    engine::GameObject* pillar = engine.world().CreateObject("Pillar");
    pillar->transform()->SetPosition({-5, 1.5f, 0});
    pillar->AddComponent<engine::CapsuleCollider>()->SetRadius(0.5f);
  }
  // Clears one bit and leaves the rest set: AllBut(8) accepts every layer from 0 to 31 but the
  // wall's.
  static LayerMask AllBut(int layer) { return LayerMask(~(1 << layer)); }
};

struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // null: a miss
  float distance;
  Vector3 normal;
};

TEST_F(QueriesTest, RayCastsHitTheNearestAcceptedCollider) {
  // The distances follow from the scene: the ray ahead from z = 0 meets the wall at 4.9, and the
  // one behind meets the zone at 4.0. Limiting the first to 4.0 makes it a miss. A zero direction
  // has to come back as a miss as well, not as a hit at distance 0.
  const RayCase cases[] = {
      {"down onto the ground", {0, 5, 0}, {0, -1, 0}, 100, ~0, kGlobal, "Ground", 5.0f, {0, 1, 0}},
      {"ahead onto the wall", {0, 1, 0}, {0, 0, 1}, 100, ~0, kGlobal, "Wall", 4.9f, {0, 0, -1}},
      {"wall layer masked out", {0, 1, 0}, {0, 0, 1}, 100, ~(1 << kWallLayer), kGlobal, nullptr, 0, {}},
      {"too short for the wall", {0, 1, 0}, {0, 0, 1}, 4.0f, ~0, kGlobal, nullptr, 0, {}},
      {"trigger counted", {0, 1, 0}, {0, 0, -1}, 100, ~0, kCollide, "Zone", 4.0f, {0, 0, 1}},
      {"trigger by the global setting", {0, 1, 0}, {0, 0, -1}, 100, ~0, kGlobal, "Zone", 4.0f, {0, 0, 1}},
      {"trigger ignored", {0, 1, 0}, {0, 0, -1}, 100, ~0, kIgnore, nullptr, 0, {}},
      {"sideways onto the ball", {0, 1, 0}, {1, 0, 0}, 100, ~0, kGlobal, "Ball", 4.5f, {-1, 0, 0}},
      {"sideways onto the pillar", {0, 1, 0}, {-1, 0, 0}, 100, ~0, kGlobal, "Pillar", 4.5f, {1, 0, 0}},
      {"over the pillar's cap", {0, 3.1f, 0}, {-1, 0, 0}, 100, ~0, kGlobal, nullptr, 0, {}},
      {"up into nothing", {0, 1, 0}, {0, 1, 0}, 100, ~0, kGlobal, nullptr, 0, {}},
      {"zero direction", {0, 1, 0}, {0, 0, 0}, 100, ~0, kGlobal, nullptr, 0, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, LayerMask(c.mask), c.triggers);
    // An assertion that stops the test, because the checks below read the hit, and compare it with
    // a name that is null in the rows for a miss.
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 2e-2f);  // Bullet casts rounded shapes by GJK
    // The hit point must agree with the reported distance: walking that far from the origin along
    // the unit direction has to end on it.
    EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.Normalized() * c.distance), 0.0f, 1e-3f);
  }
}

// Bullet's iterative cast stopped centimetres short of a face whose corners are hundreds of metres away.
TEST_F(QueriesTest, RaysOntoATownSizedGroundMeetItsFace) {
  // The top face lies at y = -20.5 + 0.5 = -20 and reaches 300 to each side. The origins sit below
  // the ordinary ground, 0.3, 0.1 and 10 above this face, so nothing else stands between.
  Box("Town", {0, -20.5f, 0}, {600, 1, 600});
  const Vector3 origins[] = {{1.3f, -19.7f, 2.1f}, {-250, -19.9f, 120}, {40, -10, -250}};
  for (const Vector3& origin : origins)
    for (const float degrees : {0.0f, 5.0f, 45.0f, 70.0f}) {
      SCOPED_TRACE(std::to_string(origin.x) + " at " + std::to_string(degrees));
      const float height = origin.y + 20.0f;
      // Turning straight down about the x axis tilts the ray in the plane of y and z, so its angle
      // to the face's normal is exactly the given number of degrees.
      const Vector3 direction = engine::Quaternion::AngleAxis(degrees, Vector3::Right()) * Vector3::Down();
      engine::RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(origin, direction, hit, 100, LayerMask::Everything(), kIgnore));
      EXPECT_EQ(hit.collider->gameObject()->Name(), "Town");
      // Height over cosine gives the slanted length. The longest is 10 / cos 70° = 29.24, well
      // inside the limit of 100, and it drifts 27.5 along z, which from -250 still lands on the
      // face.
      EXPECT_NEAR(hit.distance, height / std::cos(degrees * engine::Mathf::Deg2Rad), 1e-3f);
      EXPECT_NEAR(hit.point.y, -20.0f, 1e-3f);
      EXPECT_NEAR(Vector3::Distance(hit.normal, Vector3::Up()), 0.0f, 1e-3f);
    }
}

TEST_F(QueriesTest, RaycastAllListsEveryHitNearestFirst) {
  auto names = [](const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& hit : hits) out.push_back(hit.collider->gameObject()->Name());
    return out;
  };
  // Starting at z = -10, the zone's near face is 4.0 away and the wall's 14.9. The far faces at z
  // = -4 and 5.1 add no entries: each collider is listed once.
  const auto all = Physics::RaycastAll({0, 1, -10}, {0, 0, 1}, 100, LayerMask::Everything(), kCollide);
  EXPECT_EQ(names(all), (std::vector<std::string>{"Zone", "Wall"}));
  // Guards the two indexed reads below, since the comparison of names before it does not stop the
  // test.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[0].distance, 4.0f, 1e-3f);
  EXPECT_NEAR(all[1].distance, 14.9f, 1e-3f);
  EXPECT_EQ(names(Physics::RaycastAll({0, 1, -10}, {0, 0, 1}, 100, LayerMask::Everything(), kIgnore)),
            (std::vector<std::string>{"Wall"}));
}

struct SphereCastCase {
  const char* name;
  Vector3 origin;
  float radius;
  Vector3 direction;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;
  // The path of the sphere's centre up to first contact, so shorter than a ray's by the radius:
  // 4.9 - 0.5 = 4.4 for the wall.
  float distance;
};

TEST_F(QueriesTest, SphereCastsReportHowFarTheCentreTravelled) {
  // In the last row the sphere's edge runs at x = 2.6 - 0.5 = 2.1, which clears the wall's end at
  // 2 by 0.1.
  const SphereCastCase cases[] = {
      {"onto the wall", {0, 1, 0}, 0.5f, {0, 0, 1}, ~0, kGlobal, "Wall", 4.4f},
      {"down onto the ground", {0, 5, 0}, 1.0f, {0, -1, 0}, ~0, kGlobal, "Ground", 4.0f},
      {"wall masked out", {0, 1, 0}, 0.5f, {0, 0, 1}, AllBut(kWallLayer), kGlobal, nullptr, 0},
      {"trigger counted", {0, 1, 0}, 0.5f, {0, 0, -1}, ~0, kCollide, "Zone", 3.5f},
      {"trigger ignored", {0, 1, 0}, 0.5f, {0, 0, -1}, ~0, kIgnore, nullptr, 0},
      {"grazes past the wall's end", {2.6f, 1, 0}, 0.5f, {0, 0, 1}, ~0, kGlobal, nullptr, 0},
  };
  for (const SphereCastCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit hit;
    const bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, 100, LayerMask(c.mask), c.triggers);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-2f);
  }
}

struct InsideStartCase {
  const char* name;
  Vector3 origin;
  float radius;  // 0: a ray
  Vector3 direction;
  QueryTriggerInteraction triggers;
  const char* expected;  // null: a miss
  float distance;
};

TEST_F(QueriesTest, ACastNeverHitsWhatItStartsInsideOrTouching) {
  // The pairs of rows sit on either side of the rule. A sphere of radius 0.5 touches the ball when
  // their centres are 1 apart, so from x = 6.0 it passes through and goes on to the pillar, where
  // its centre stops at x = -4, 10 away. From 6.1 it is clear and hits the ball after 0.1. A
  // collider passed over this way must not be reported at its far side either.
  const InsideStartCase cases[] = {
      {"ray from the ball's centre out", {5, 1, 0}, 0, {1, 0, 0}, kGlobal, nullptr, 0},
      {"ray from the ball's centre through it", {5, 1, 0}, 0, {-1, 0, 0}, kGlobal, "Pillar", 9.5f},
      {"ray from the ball's surface inwards", {5.5f, 1, 0}, 0, {-1, 0, 0}, kGlobal, "Pillar", 10.0f},
      {"ray from just outside the ball", {5.6f, 1, 0}, 0, {-1, 0, 0}, kGlobal, "Ball", 0.1f},
      {"ray from inside the pillar", {-5, 1, 0}, 0, {1, 0, 0}, kGlobal, "Ball", 9.5f},
      {"ray from inside a counted trigger", {0, 1, -5}, 0, {0, 0, 1}, kCollide, "Wall", 9.9f},
      {"sphere overlapping the ball, moving into it", {5.8f, 1, 0}, 0.5f, {-1, 0, 0}, kGlobal, "Pillar", 9.8f},
      {"sphere centred in the ball, moving deeper", {5.2f, 1, 0}, 0.5f, {-1, 0, 0}, kGlobal, "Pillar", 9.2f},
      {"sphere touching the ball", {6.0f, 1, 0}, 0.5f, {-1, 0, 0}, kGlobal, "Pillar", 10.0f},
      {"sphere just clear of the ball", {6.1f, 1, 0}, 0.5f, {-1, 0, 0}, kGlobal, "Ball", 0.1f},
      {"sphere inside a counted trigger, moving deeper", {0, 1, -4.5f}, 0.25f, {0, 0, -1}, kCollide, nullptr, 0},
  };
  for (const InsideStartCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit hit;
    const bool found =
        c.radius > 0
            ? Physics::SphereCast(c.origin, c.radius, c.direction, hit, 100, LayerMask::Everything(), c.triggers)
            : Physics::Raycast(c.origin, c.direction, hit, 100, LayerMask::Everything(), c.triggers);
    EXPECT_EQ(found, c.expected != nullptr) << (found ? hit.collider->gameObject()->Name() : "");
    // Both must hold before comparing: the check above lets the test go on after a mismatch, when
    // either the hit or the expected name may be missing.
    if (!found || !c.expected) continue;
    EXPECT_EQ(hit.collider->gameObject()->Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-2f);
  }
  // The list of all hits keeps the same rule: the ray starts in the middle of the zone, so only
  // the wall is named even though triggers count.
  std::vector<std::string> all;
  for (const auto& hit : Physics::RaycastAll({0, 1, -5}, {0, 0, 1}, 100, LayerMask::Everything(), kCollide))
    all.push_back(hit.collider->gameObject()->Name());
  EXPECT_EQ(all, std::vector<std::string>{"Wall"});
}

// What Bullet does on its own, under the rule above: a ray skips the shape it
// starts in, but a sweep moving deeper into one hits it at once.
TEST_F(QueriesTest, BulletSkipsTheShapeARayStartsInButNotTheShapeASweepStartsIn) {
  btDiscreteDynamicsWorld& bullet = engine.System<engine::PhysicsWorld>().bullet();
  const btVector3 from(5, 1, 0);
  // The ray is 100 long, so a fraction times 100 is a distance: 0.095 is the 9.5 from x = 5 to the
  // pillar's side at -4.5.
  const btVector3 to(-95, 1, 0);
  // This callback keeps every hit instead of the nearest, so a size of 1 proves that the ball
  // round the start was left out.
  btCollisionWorld::AllHitsRayResultCallback ray(from, to);
  bullet.rayTest(from, to, ray);
  ASSERT_EQ(ray.m_collisionObjects.size(), 1);
  EXPECT_NEAR(ray.m_hitFractions[0], 0.095f, 1e-4f);  // the pillar, 9.5 away
  btSphereShape sphere(0.5f);
  btCollisionWorld::ClosestConvexResultCallback sweep(from, to);
  // The sphere starts 0.8 from the ball's centre while their radii add up to 1.0, so they overlap
  // by 0.2 and the sweep reports a hit at fraction 0.
  bullet.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), btVector3(5.8f, 1, 0)),
                         btTransform(btQuaternion::getIdentity(), to), sweep);
  ASSERT_TRUE(sweep.hasHit());
  EXPECT_EQ(sweep.m_closestHitFraction, 0.0f);
}

struct OverlapCase {
  const char* name;
  Vector3 centre;
  float radius;
  int mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> expected;
};

TEST_F(QueriesTest, SphereOverlapsListTouchingColliders) {
  // A collider is listed when the sphere reaches it, wholly enclosed or not. At y = 0.3 a radius
  // of 0.5 goes 0.2 into the ground, and at 1.1 from the ball's centre the two radii, 1.0
  // together, fall 0.1 short. Names are compared in order, so the ground must come before the
  // zone.
  const OverlapCase cases[] = {
      {"on the wall", {0, 1, 5}, 0.5f, ~0, kGlobal, {"Wall"}},
      {"in the air", {0, 3, 0}, 0.5f, ~0, kGlobal, {}},
      {"into the ground", {0, 0.3f, 0}, 0.5f, ~0, kGlobal, {"Ground"}},
      {"ground masked out", {0, 0.3f, 0}, 0.5f, AllBut(0), kGlobal, {}},
      {"ground and trigger", {0, 0.3f, -5}, 0.5f, ~0, kCollide, {"Ground", "Zone"}},
      {"ground without trigger", {0, 0.3f, -5}, 0.5f, ~0, kIgnore, {"Ground"}},
      {"wholly inside the trigger", {0, 1, -5}, 0.1f, ~0, kCollide, {"Zone"}},
      {"just short of the ball", {5, 1, -1.1f}, 0.5f, ~0, kGlobal, {}},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    for (engine::Collider* collider : Physics::OverlapSphere(c.centre, c.radius, LayerMask(c.mask), c.triggers))
      names.push_back(collider->gameObject()->Name());
    EXPECT_EQ(names, c.expected);
    // The yes-or-no query must agree with the list for the same arguments.
    EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, LayerMask(c.mask), c.triggers), !c.expected.empty());
  }
}

TEST_F(QueriesTest, BoxOverlapFollowsItsRotation) {
  // Unrotated, the box's side is at x = 2.35 - 0.3 = 2.05, just off the wall's end at 2. Turned by
  // 45 degrees its corner reaches 0.3 * 1.414 = 0.424 out, to x = 1.926, and so enters the wall.
  const Vector3 beside{2.35f, 1, 5};
  const Vector3 half{0.3f, 0.3f, 0.3f};
  EXPECT_FALSE(Physics::CheckBox(beside, half));
  EXPECT_TRUE(Physics::CheckBox(beside, half, engine::Quaternion::Euler(0, 45, 0)));
  EXPECT_FALSE(Physics::CheckBox(beside, half, engine::Quaternion::Euler(0, 45, 0), AllBut(kWallLayer)));
}

TEST_F(QueriesTest, StandingCollidersMovedByTheirTransformAreSeenAfterTheNextStep) {
  engine::GameObject* wall = engine.world().Find("Wall");
  wall->transform()->SetPosition({0, 1, 8});
  // The query is made only after a step, which is when the new position is promised to count. The
  // near face is then at z = 8 - 0.1 = 7.9.
  Step();
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);
}

TEST_F(QueriesTest, DisabledCollidersAreNotHit) {
  // No step is taken between switching and casting, so both changes have to show in queries at
  // once.
  engine.world().Find("Wall")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}));
  engine.world().Find("Wall")->GetComponent<engine::BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}));
}

TEST_F(QueriesTest, CollidersReportBoundsAndClosestPoints) {
  auto* wall = engine.world().Find("Wall")->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(wall->bounds().Min(), Vector3(-2, 0, 4.9f));
  EXPECT_EQ(wall->ClosestPoint({0, 1, 0}), Vector3(0, 1, 4.9f));
  // A point already inside the wall is its own closest point; it is not pushed out to a face.
  EXPECT_EQ(wall->ClosestPoint({0.5f, 1, 5}), Vector3(0.5f, 1, 5));
  auto* ball = engine.world().Find("Ball")->GetComponent<engine::SphereCollider>();
  EXPECT_NEAR(Vector3::Distance(ball->ClosestPoint({5, 1, -3}), {5, 1, -0.5f}), 0.0f, 1e-5f);
}

TEST_F(QueriesTest, ARayFromTheCameraThroughTheScreenCentreLooksAhead) {
  const engine::CameraProjection camera{{0, 1, -10}, engine::Quaternion::Identity(), 60.0f, 1920, 1080};
  const engine::Ray centre = camera.ScreenPointToRay({960, 540});
  EXPECT_NEAR(Vector3::Distance(centre.direction, {0, 0, 1}), 0.0f, 1e-5f);
  engine::RaycastHit hit;
  // Triggers are ignored here because the zone stands between the camera at z = -10 and the wall,
  // and would be hit first.
  ASSERT_TRUE(Physics::Raycast(centre, hit, 100, LayerMask::DefaultRaycastLayers(), kIgnore));
  EXPECT_EQ(hit.collider->gameObject()->Name(), "Wall");
  const engine::Ray top = camera.ScreenPointToRay({960, 1080});
  // The top edge of the screen is half the 60 degree field of view away from the centre. Its y of
  // 1080 gives a ray pointing up, so screen y grows upwards from the bottom.
  EXPECT_NEAR(Vector3::Angle(top.direction, {0, 0, 1}), 30.0f, 1e-3f);
  EXPECT_GT(top.direction.y, 0.0f);
}

TEST(LayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  LayerMask::SetLayerName(9, "Ground");
  EXPECT_EQ(LayerMask::LayerToName(9), "Ground");
  // Unknown names add nothing to the mask: bits 0 and 9 give 1 + 512 = 513.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Ground", "NoSuchLayer"}).value, (1 << 0) | (1 << 9));
  // Made before the call that warns, so that the message falls within the capture.
  engine::LogCapture log;
  LayerMask::SetLayerName(32, "Beyond");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Layer 32 is out of range 0-31; its name was not set"));
  EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(LayerMask::kIgnoreRaycastLayer));
}

}  // namespace
}  // namespace physics_test
