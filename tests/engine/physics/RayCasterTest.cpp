/*
 * Checks the engine's RayCaster against Bullet's own ray tests, which serve as the reference. Each
 * ray is cast both ways into recording callbacks, and the two records are then compared hit by
 * hit. Since Bullet's cast is only approximate, exact answers are also measured against the shape
 * itself with a signed distance. The first test casts at one object at a time; the second casts
 * fans of rays into a world holding many, and compares the walk through the broadphase, the walk
 * over a list and Bullet's world test.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/PrimitiveRay.h"
#include "engine/physics/RayCaster.h"

namespace physics_test {
namespace {

// What a callback is told of each hit: which child, how far, which way the surface faces.
struct Told {
  int child;
  btScalar fraction;
  btVector3 normal;
};

// Keeps every hit in the order it is told, in place of the nearest one alone.
struct Recorder : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    btVector3 normal = result.m_hitNormalLocal;
    // Only the rotation is applied, as a normal is a direction and the object's position must not
    // shift it.
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    // For a compound Bullet passes the child's index in the triangle field; a plain shape comes
    // without shape info and is recorded as -1. The index is copied here because the info is only
    // lent for the length of the call.
    told.push_back({result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1, result.m_hitFraction,
                    normal.normalized()});
    // The closest fraction is never lowered, so it stays at its starting value of 1 and the ray is
    // not cut short at the first hit. Returning the hit's own fraction would hide whatever lies
    // behind it.
    return m_closestHitFraction;
  }
  std::vector<Told> told;
};

// Bullet's convex cast stops once the ray is within a centimetre of the shape, with the normal it has then:
// on a rounded shape that is a few degrees off.
constexpr btScalar kConvexCastSlop = 2e-2f;

// The shape a hit names: the object's own, or the compound child's, where it stands.
std::pair<const btConvexShape*, btTransform> ShapeOf(const btCollisionObject& object, int child) {
  const btCollisionShape* shape = object.getCollisionShape();
  // The casts are unchecked, so the child number has to match the object: below zero for a single
  // convex shape, and a valid child index for a compound.
  if (child < 0) return {static_cast<const btConvexShape*>(shape), object.getWorldTransform()};
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  // The child's place is relative to the compound, so the object's transform goes on the left.
  return {static_cast<const btConvexShape*>(compound->getChildShape(child)),
          object.getWorldTransform() * compound->getChildTransform(child)};
}

// Positive outside the shape and negative inside it. The point is treated as a sphere of radius 0,
// and the nearest point on the shape's surface is left in the first witness of the results.
btScalar DistanceFrom(const btCollisionObject& object, int child, const btVector3& point,
                      btGjkEpaSolver2::sResults& nearest) {
  const auto [shape, pose] = ShapeOf(object, child);
  return btGjkEpaSolver2::SignedDistance(point, 0, shape, pose, nearest);
}

// Bullet's hit and the exact one name the same child; Bullet's point is within its cast's slop of the surface.
// The exact point (on a shape solved exactly) lies on the surface and its normal faces straight out there: a point a
// little way out along the normal is that far from the shape, and nearest to the hit point.
void ExpectTheSameHit(const btCollisionObject& object, const Told& exact, const Told& bullet, const btVector3& from,
                      const btVector3& to) {
  EXPECT_EQ(exact.child, bullet.child);
  btGjkEpaSolver2::sResults nearest;
  EXPECT_LE(std::fabs(DistanceFrom(object, bullet.child, from.lerp(to, bullet.fraction), nearest)), kConvexCastSlop);
  if (!engine::PrimitiveRay::Solves(*ShapeOf(object, exact.child).first)) return;  // Bullet's own answer
  constexpr btScalar kOut = 0.1f;
  const btVector3 point = from.lerp(to, exact.fraction);
  // Measuring from a point 0.1 out tests the place and the normal together. On a flat face a
  // normal 10 degrees off would leave the point only 0.1 * cos 10° = 0.0985 away, outside the
  // tolerance.
  EXPECT_NEAR(DistanceFrom(object, exact.child, point + exact.normal * kOut, nearest), kOut, 1e-3f);
  // This one is sharper for small tilts: on a flat face, 5 degrees would move the nearest point
  // sideways by 0.1 * sin 5° = 0.0087, over four times what is allowed.
  EXPECT_NEAR((nearest.witnesses[0] - point).length(), 0.0f, 2e-3f);
  // The normal must face back against the ray, which makes this the surface where the ray enters
  // and not the one where it leaves.
  EXPECT_LE(exact.normal.dot(to - from), 0.0f);
}

enum class Shape { Box, ScaledBox, Ball, CapsuleY, CapsuleX, CapsuleZ, Compound };

struct ShapeCase {
  const char* name;
  Shape shape;
  btTransform pose;
  btVector3 from;
  btVector3 to;
  // Stated by hand, so that a row can't pass just because both casts are wrong in the same way.
  bool hits;
};

// The caller owns the result, and for a compound the children too, which are appended to the given
// vector. A compound holds plain pointers to them, so the vector must be kept as long as the shape
// is used. The other shapes leave the vector alone.
std::unique_ptr<btCollisionShape> Make(Shape shape, std::vector<std::unique_ptr<btCollisionShape>>& children) {
  switch (shape) {
    case Shape::Box: {
      // Half sizes, so the top is at y = 0.5: the grazing rays at 0.52 and 0.48 pass just over it
      // and just under it.
      auto box = std::make_unique<btBoxShape>(btVector3(1, 0.5f, 2));
      // Bullet's convex routines round a box's edges by its margin; with none the corners stay
      // sharp and can be compared with an exact answer.
      box->setMargin(0);
      return box;
    }
    case Shape::ScaledBox: {
      auto box = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
      box->setMargin(0);
      // Uneven scaling turns the unit half sizes into 2, 0.5 and 1, so a caster that overlooks it,
      // or uses one factor for all axes, gives a different hit.
      box->setLocalScaling(btVector3(2, 0.5f, 1));
      return box;
    }
    case Shape::Ball: return std::make_unique<btSphereShape>(0.5f);
    // Bullet takes the height between the centres of the caps, so this capsule reaches 1 + 0.5 =
    // 1.5 up its axis. That is why a ray at y = 1.3 meets the cap and one at 1.53 misses.
    case Shape::CapsuleY: return std::make_unique<btCapsuleShape>(0.5f, 2.0f);
    case Shape::CapsuleX: return std::make_unique<btCapsuleShapeX>(0.3f, 1.0f);
    case Shape::CapsuleZ: return std::make_unique<btCapsuleShapeZ>(0.4f, 1.5f);
    case Shape::Compound: {
      // A cart: a bed, a wheel-sized ball under its front, a capsule rail along its side.
      auto compound = std::make_unique<btCompoundShape>();
      // The order of adding sets the child numbers: 0 for the bed, 1 for the ball, 2 for the rail.
      // The bed fills y = 0.5 to 1.5, the ball's top touches its underside, and the rail of radius
      // 0.3 at 1.8 rests on it.
      children.push_back(Make(Shape::Box, children));
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1, 0)), children.back().get());
      children.push_back(Make(Shape::Ball, children));
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.6f, 0, 1.5f)),
                              children.back().get());
      children.push_back(Make(Shape::CapsuleX, children));
      compound->addChildShape(btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(0, 1.8f, -1)),
                              children.back().get());
      return compound;
    }
  }
  return nullptr;
}

const btTransform kAtOrigin = btTransform::getIdentity();
const btTransform kTurned(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(3, 1, -2));
// A quarter turn about z lays an upright capsule along the x axis, at height 2.
const btTransform kOnItsSide(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, 2, 0));

// Each ray against one shape gets the hit Bullet's own convex cast gives it, within that cast's tolerance.
TEST(RayCasterTest, EachShapeAnswersAsBulletsConvexCastDoes) {
  const ShapeCase cases[] = {
      {"box face on", Shape::Box, kAtOrigin, {0, 5, 0}, {0, -5, 0}, true},
      {"box side on", Shape::Box, kAtOrigin, {-4, 0.2f, 1}, {4, 0.2f, 1}, true},
      {"box from a corner's way", Shape::Box, kAtOrigin, {3, 3, 4}, {-1, -1, -1}, true},
      {"box turned and moved", Shape::Box, kTurned, {3, 6, -2.3f}, {3.2f, -4, -1.8f}, true},
      {"box grazed just past its top", Shape::Box, kAtOrigin, {-4, 0.52f, 0}, {4, 0.52f, 0}, false},
      {"box grazed just under its top", Shape::Box, kAtOrigin, {-4, 0.48f, 0}, {4, 0.48f, 0}, true},
      {"box ray too short", Shape::Box, kAtOrigin, {0, 5, 0}, {0, 0.6f, 0}, false},
      {"box ray pointing away", Shape::Box, kAtOrigin, {0, 5, 0}, {0, 9, 0}, false},
      {"box ray from inside", Shape::Box, kAtOrigin, {0.2f, 0, 0}, {5, 0, 0}, false},
      {"box scaled", Shape::ScaledBox, kTurned, {6, 1.1f, -2}, {0, 0.9f, -2.1f}, true},
      {"ball through its middle", Shape::Ball, kTurned, {3, 1, -6}, {3, 1, 2}, true},
      {"ball off its middle", Shape::Ball, kAtOrigin, {-3, 0.3f, 0.1f}, {3, 0.3f, 0.1f}, true},
      {"ball grazed just inside", Shape::Ball, kAtOrigin, {-3, 0.47f, 0}, {3, 0.47f, 0}, true},
      {"ball grazed just outside", Shape::Ball, kAtOrigin, {-3, 0.53f, 0}, {3, 0.53f, 0}, false},
      {"ball ray from inside", Shape::Ball, kAtOrigin, {0.1f, 0, 0}, {3, 0, 0}, false},
      {"ball ray too short", Shape::Ball, kAtOrigin, {-3, 0, 0}, {-0.6f, 0, 0}, false},
      {"upright capsule's side", Shape::CapsuleY, kAtOrigin, {-3, 0.2f, 0.1f}, {3, 0.2f, 0.1f}, true},
      {"upright capsule's cap", Shape::CapsuleY, kAtOrigin, {-3, 1.3f, 0}, {3, 1.3f, 0}, true},
      {"upright capsule down its axis", Shape::CapsuleY, kAtOrigin, {0.1f, 5, 0}, {0.1f, -5, 0}, true},
      {"upright capsule grazed past its cap", Shape::CapsuleY, kAtOrigin, {-3, 1.53f, 0}, {3, 1.53f, 0}, false},
      {"upright capsule from inside its cylinder", Shape::CapsuleY, kAtOrigin, {0, 0.5f, 0}, {5, 0.5f, 0}, false},
      {"upright capsule from inside its cap", Shape::CapsuleY, kAtOrigin, {0, 1.3f, 0}, {0, 5, 0}, false},
      {"upright capsule from over its cap", Shape::CapsuleY, kAtOrigin, {0.2f, 1.8f, 0}, {0.2f, -5, 0}, true},
      {"upright capsule on its side", Shape::CapsuleY, kOnItsSide, {0.8f, 5, 0.1f}, {0.8f, -5, 0.1f}, true},
      {"crosswise capsule turned", Shape::CapsuleX, kTurned, {6, 1, -2}, {0, 1, -2}, true},
      {"lengthwise capsule's cap", Shape::CapsuleZ, kAtOrigin, {0.1f, 0, 5}, {0.1f, 0, -5}, true},
      {"lengthwise capsule slantwise", Shape::CapsuleZ, kTurned, {0, 3, -2}, {5, -1, -2}, true},
      {"compound: the bed over the ball", Shape::Compound, kTurned, {3.3f, 6, -0.8f}, {3.3f, -4, -0.8f}, true},
      {"compound: every child in a row", Shape::Compound, kAtOrigin, {0.4f, 1.2f, 6}, {0.2f, 0.6f, -6}, true},
      {"compound: between its children", Shape::Compound, kAtOrigin, {0, 0.2f, -6}, {0, 0.2f, -1.5f}, false},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared ahead of the shape and the object so that it is destroyed after them; a compound
    // never outlives its children.
    std::vector<std::unique_ptr<btCollisionShape>> children;
    const std::unique_ptr<btCollisionShape> shape = Make(c.shape, children);
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    object.setWorldTransform(c.pose);
    Recorder bullet;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), c.from),
                                    btTransform(btQuaternion::getIdentity(), c.to), &object, shape.get(), c.pose,
                                    bullet);
    Recorder exact;
    engine::RayCaster(c.from, c.to, exact).Against(object);
    // Stops the test on different counts, since the loop below uses one index for both records.
    // Pairing by index also means that a compound's children must be told in the same order as
    // Bullet tells them.
    ASSERT_EQ(exact.told.size(), bullet.told.size());
    EXPECT_EQ(!exact.told.empty(), c.hits);
    for (std::size_t i = 0; i < exact.told.size(); ++i) {
      ExpectTheSameHit(object, exact.told[i], bullet.told[i], c.from, c.to);
      // For unit vectors a difference of 0.1 is an angle of about 5.7 degrees, which leaves room
      // for the tilt of Bullet's normal on rounded shapes.
      EXPECT_NEAR((exact.told[i].normal - bullet.told[i].normal).length(), 0.0f, 0.1f);
    }
  }
}

// A world of every shape, one of them (a cylinder) left to Bullet's own test.
class RayCasterWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Add(Shape::Box, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    Add(Shape::Box, kTurned);
    Add(Shape::Ball, btTransform(btQuaternion::getIdentity(), btVector3(-2, 0.5f, 1)));
    Add(Shape::CapsuleY, btTransform(btQuaternion::getIdentity(), btVector3(2, 1.5f, 2)));
    Add(Shape::CapsuleZ, btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(-1, 0.4f, -2)));
    Add(Shape::Compound, btTransform(btQuaternion(btVector3(0, 1, 0), -0.3f), btVector3(0.5f, 0.5f, 0.5f)));
    shapes.push_back(std::make_unique<btCylinderShape>(btVector3(0.4f, 1, 0.4f)));
    Place(*shapes.back(), btTransform(btQuaternion::getIdentity(), btVector3(1, 1, -1)));
    world.updateAabbs();
  }
  // The world keeps plain pointers and goes through its objects when it is destroyed. The objects
  // are declared after it and so are freed first, which is why they have to be taken out here.
  void TearDown() override {
    for (const auto& object : objects) world.removeCollisionObject(object.get());
  }
  void Add(Shape shape, const btTransform& pose) {
    // A compound's children go into the same vector while it is being made, and the compound is
    // pushed after them, so the last entry is the shape asked for. When the vector grows only the
    // owning pointers move; the shapes stay where they are.
    shapes.push_back(Make(shape, shapes));
    Place(*shapes.back(), pose);
  }
  void Place(btCollisionShape& shape, const btTransform& pose) {
    objects.push_back(std::make_unique<btCollisionObject>());
    objects.back()->setCollisionShape(&shape);
    // Set before the object is added, because Bullet works out the box it enters in the broadphase
    // from the pose at that moment.
    objects.back()->setWorldTransform(pose);
    world.addCollisionObject(objects.back().get());
  }
  std::vector<btCollisionObject*> All() const {
    std::vector<btCollisionObject*> all;
    for (const auto& object : objects) all.push_back(object.get());
    return all;
  }

  // The order of these members matters: the world is built from pointers to the three before it,
  // and they must outlive it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Every ray of fans from a few points meets the same objects, children and surfaces through the world's
// broadphase, through a list of the objects, and by Bullet's own world ray test.
TEST_F(RayCasterWorldTest, EveryRayMeetsWhatBulletsWorldRayTestMeets) {
  struct Recorded : Recorder {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      // Grows in step with the base's record, so one index gives both the object and what was told
      // of its hit.
      objects.push_back(result.m_collisionObject);
      return Recorder::addSingleResult(result, normalInWorldSpace);
    }
    // Which object and child at what fraction, in an order of their own.
    std::vector<std::tuple<const btCollisionObject*, int, btScalar>> Sorted() const {
      std::vector<std::tuple<const btCollisionObject*, int, btScalar>> sorted;
      for (std::size_t i = 0; i < objects.size(); ++i) sorted.emplace_back(objects[i], told[i].child, told[i].fraction);
      std::sort(sorted.begin(), sorted.end());
      return sorted;
    }
    std::vector<const btCollisionObject*> objects;
  };
  // Borrowed pointers in the order the objects were added, which need not be the order in which
  // the broadphase meets them.
  const std::vector<btCollisionObject*> all = All();
  int hits = 0;
  for (const btVector3& centre : {btVector3(0, 4, 0), btVector3(0, 0.3f, -4.5f), btVector3(-3, 2, 3)})
    for (int x = -2; x <= 2; ++x)
      for (int y = -2; y <= 2; ++y)
        for (int z = -2; z <= 2; ++z) {
          // The middle of the grid would give a ray of no length. That leaves 124 rays from each
          // of three points, 372 in all, from 2.5 to 8.66 long.
          if (!x && !y && !z) continue;
          const btVector3 to = centre + btVector3(x, y, z) * 2.5f;
          SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
          Recorded bullet;
          world.rayTest(centre, to, bullet);
          Recorded walked;
          engine::RayCaster(centre, to, walked).ThroughWorld(world);
          Recorded listed;
          engine::RayCaster(centre, to, listed).Among(all);
          // Objects have to match in order as well as in number, and the test stops if they don't,
          // because the records are read side by side next.
          ASSERT_EQ(walked.objects, bullet.objects);
          for (std::size_t i = 0; i < walked.told.size(); ++i)
            ExpectTheSameHit(*walked.objects[i], walked.told[i], bullet.told[i], centre, to);
          // The list is visited in its own order, so both sides are sorted first. Fractions are
          // compared without tolerance: how an object was found must not change the answer it
          // gives.
          EXPECT_EQ(listed.Sorted(), walked.Sorted());
          hits += static_cast<int>(walked.told.size());
        }
  // Keeps the comparison from passing on rays that meet nothing at all.
  EXPECT_GT(hits, 40);
}

}  // namespace
}  // namespace physics_test
