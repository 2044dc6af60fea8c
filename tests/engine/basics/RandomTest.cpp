/*
 * Draws numbers from the shared random generator and checks ranges, shapes and repeatability.
 * Seeded tests check properties over many draws, while the scripted test replaces the source and
 * expects exact numbers. The source is global, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so a script cannot leak into the next one.
  ~RandomTest() override { engine::Random::SetSource(nullptr); }
};

TEST_F(RandomTest, IntRangeIsHalfOpenAndCoversItsValues) {
  engine::Random::Seed(7);
  std::set<int> seen;
  // Five values are possible, -2 to 2; with this many draws, missing one is practically
  // impossible.
  for (int i = 0; i < 2000; ++i) {
    const int value = engine::Random::Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(engine::Random::Range(4, 4), 4) << "an empty range gives its start";
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatsStayInsideTheirRangeAndShapes) {
  engine::Random::Seed(11);
  for (int i = 0; i < 2000; ++i) {
    const float value = engine::Random::Range(1.5f, 2.5f);
    ASSERT_GE(value, 1.5f);
    ASSERT_LE(value, 2.5f);
    ASSERT_LE(engine::Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
    ASSERT_LE(engine::Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
    ASSERT_NEAR(engine::Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
  }
}

TEST_F(RandomTest, TheSameSeedGivesTheSameRun) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 1000));
  engine::Random::Seed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST_F(RandomTest, AScriptHandsOutItsNumbersClampedToTheAskedRange) {
  auto script = std::make_shared<engine::ScriptedRandom>();
  // The range 0 to 5 excludes its end, so 9 becomes 4, and -4 becomes 0.
  script->QueueInts({2, 9, -4});
  // A value is a fraction of the range: 0.25 of 0 to 4 gives 1. The 2.0 is held to 1.
  script->QueueValues({0.25f, 2.0f});
  engine::Random::SetSource(script);
  EXPECT_EQ(engine::Random::Range(0, 5), 2);
  EXPECT_EQ(engine::Random::Range(0, 5), 4);
  EXPECT_EQ(engine::Random::Range(0, 5), 0);
  EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 4.0f), 1.0f);
  EXPECT_FLOAT_EQ(engine::Random::Value(), 1.0f);
  EXPECT_TRUE(script->Drained());
}

}  // namespace
