/*
 * Checks rotations, stepping and clamping against values that can be worked out by hand. Rotations
 * are judged by where they turn the forward vector, within a small tolerance, because the same
 * rotation can be written with different angles. Scalars are compared directly, and the clamp
 * table runs through both the int and the float versions.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Angles are in degrees and forward is +z: 90 about y turns it to +x, and 90 about x turns it down
// to -y.
struct EulerCase {
  engine::Vector3 euler;
  engine::Vector3 turnsForwardTo;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, EulerAnglesTurnForwardAndReadBack) {
  const EulerCase c = GetParam();
  const engine::Quaternion q = engine::Quaternion::Euler(c.euler);
  ExpectNear(q * engine::Vector3::Forward(), c.turnsForwardTo);
  // Reads the angles back and rebuilds the rotation. Comparing the angles themselves would fail
  // for equal rotations written differently, as can happen when looking straight up or down.
  ExpectNear(engine::Quaternion::Euler(q.EulerAngles()) * engine::Vector3::Forward(), c.turnsForwardTo);
}

// The last case takes its expected vector from the three-number Euler call, so what it adds is
// mainly the read-back of three mixed angles.
INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}}, EulerCase{{0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}}, EulerCase{{90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{0, 180, 0}, {0, 0, -1}}, EulerCase{{30, 45, 10},
                                           engine::Quaternion::Euler(30, 45, 10) * engine::Vector3::Forward()}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(MathTest, LookRotationFacesItsTargetAndSlerpGoesHalfWay) {
  const engine::Quaternion look = engine::Quaternion::LookRotation({1, 0, 1});
  // The direction given is not of unit length, so the expected vector is normalised, about (0.707,
  // 0, 0.707).
  ExpectNear(look * engine::Vector3::Forward(), engine::Vector3{1, 0, 1}.Normalized());
  const engine::Quaternion half =
      engine::Quaternion::Slerp(engine::Quaternion::Identity(), engine::Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.EulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::Identity(), engine::Quaternion::Euler(0, 90, 0)), 90.0f,
              1e-3f);
}

TEST(MathTest, MoveTowardsStopsAtTheTarget) {
  ExpectNear(engine::Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  // The step of 3 is longer than the distance of 1, so the result is the target itself, with no
  // overshoot.
  ExpectNear(engine::Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
  EXPECT_FLOAT_EQ(engine::Mathf::MoveTowards(5, 0, 10), 0.0f);
  // The short way from 350 to 10 crosses 360 and is +20, not -340.
  EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(350, 10), 20.0f);
}

struct ClampCase {
  const char* name;
  int value;
  int lo;
  int hi;
  int expected;
};

TEST(MathTest, ClampHoldsToTheRangeAndToLoWhenTheRangeIsBackwards) {
  // With lo above hi, lo wins, as if the upper bound were applied first and the lower last: 15
  // with lo 10 and hi 0 gives 10. std::clamp leaves that case undefined.
  const ClampCase cases[] = {
      {"inside", 5, 0, 10, 5},
      {"below", -1, 0, 10, 0},
      {"above", 11, 0, 10, 10},
      {"at lo", 0, 0, 10, 0},
      {"at hi", 10, 0, 10, 10},
      {"backwards, below both", -5, 10, 0, 10},
      {"backwards, between", 5, 10, 0, 10},
      {"backwards, above both", 15, 10, 0, 10},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Mathf::Clamp(c.value, c.lo, c.hi), c.expected);
    EXPECT_EQ(engine::Mathf::Clamp(static_cast<float>(c.value), static_cast<float>(c.lo), static_cast<float>(c.hi)),
              static_cast<float>(c.expected));
  }
}

}  // namespace
