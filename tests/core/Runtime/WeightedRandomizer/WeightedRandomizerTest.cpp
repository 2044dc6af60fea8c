/*
 * Checks weighted drawing from a list in which each element also holds the running total of the
 * weights up to it. The fixture installs a scripted random source, and tests queue numbers in it
 * to decide which element a draw lands on. That source is shared through engine::Random, so it is
 * removed after each test. Updates, missing values, lists with nothing to draw, negative weights,
 * very large totals and seeding are covered.
 */
#include "core/Runtime/WeightedRandomizer/WeightedRandomizer.h"

#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"

namespace {

using ZorvGame::Core::Runtime::WeightedRandomization::WeightedRandomizer;

class WeightedRandomizerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::SetSource(script); }
  void TearDown() override { engine::Random::SetSource(nullptr); }

  std::shared_ptr<engine::ScriptedRandom> script = std::make_shared<engine::ScriptedRandom>();
};

TEST_F(WeightedRandomizerTest, DrawsByRunningTotals) {
  WeightedRandomizer<std::string> randomizer(3, 0);
  randomizer.AddOrUpdateValue("A", 1);
  randomizer.AddOrUpdateValue("B", 0);
  randomizer.AddOrUpdateValue("C", 3);
  ASSERT_EQ(randomizer.ElementList().size(), 3u);
  // The running totals are 1, 1 + 0 = 1 and 1 + 3 = 4, so B ends where A ends.
  EXPECT_EQ(randomizer.ElementList()[0].AdjustedWeight, 1);
  EXPECT_EQ(randomizer.ElementList()[1].AdjustedWeight, 1);
  EXPECT_EQ(randomizer.ElementList()[2].AdjustedWeight, 4);

  // A draw picks the first element whose running total is greater than the number drawn. 0 is
  // below A's 1; 1 is not below the 1 of A or B, so it goes on to C. B can never be picked.
  const struct {
    int draw;
    const char* value;
  } cases[] = {{0, "A"}, {1, "C"}, {2, "C"}, {3, "C"}};
  for (const auto& c : cases) {
    script->QueueInts({c.draw});
    EXPECT_EQ(randomizer.GetRandom(), c.value) << "draw " << c.draw;
  }
  // Nothing is left in the queue, so the draws used up every number given.
  EXPECT_TRUE(script->Drained());
}

TEST_F(WeightedRandomizerTest, UpdatingAWeightKeepsThePosition) {
  WeightedRandomizer<int> randomizer(4, 0);
  randomizer.AddOrUpdateValue(10, 1);
  randomizer.AddOrUpdateValue(20, 1);
  // The existing entry changes in place, so the totals become 5 and 5 + 1 = 6.
  randomizer.AddOrUpdateValue(10, 5);
  ASSERT_EQ(randomizer.ElementList().size(), 2u);
  EXPECT_EQ(randomizer.ElementList()[0].Value, 10);
  EXPECT_EQ(randomizer.GetWeight(10), 5);
  EXPECT_EQ(randomizer.ElementList()[1].AdjustedWeight, 6);
  ASSERT_TRUE(randomizer.TryGetValue(20).has_value());
  EXPECT_EQ(randomizer.TryGetValue(20)->Weight, 1);
}

TEST_F(WeightedRandomizerTest, MissingValuesAndClearedListsGiveDefaults) {
  WeightedRandomizer<int> randomizer(2, 0);
  randomizer.AddOrUpdateValue(7, 2);
  EXPECT_EQ(randomizer.GetWeight(99), 0);
  EXPECT_FALSE(randomizer.TryGetValue(99).has_value());

  randomizer.ClearElementList();
  EXPECT_EQ(randomizer.TotalWeight(), 2);  // kept until the next adjustment
  // The old total of 2 still admits a draw of 1, but no element is left to match it, so the result
  // is the default int.
  script->QueueInts({1});
  EXPECT_EQ(randomizer.GetRandom(), 0);
}

TEST_F(WeightedRandomizerTest, NothingToDrawGivesTheDefaultWithoutDrawing) {
  WeightedRandomizer<int> randomizer(2, 0);
  randomizer.AddOrUpdateValue(5, 0);
  randomizer.AddOrUpdateValue(6, 0);
  script->QueueInts({0});
  EXPECT_EQ(randomizer.GetRandom(), 0);
  // The queued number is still there, which proves that a total of zero returns before asking for
  // a random number.
  EXPECT_FALSE(script->Drained());
}

TEST_F(WeightedRandomizerTest, NegativeWeightCountsAsZeroWithAWarning) {
  // The capture has to exist before the call that logs the warning.
  engine::LogCapture log;
  WeightedRandomizer<int> randomizer(2, 0);
  randomizer.AddOrUpdateValue(1, 2);
  randomizer.AddOrUpdateValue(2, -5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WeightedRandomizer: weight -5 is below zero and counts as 0."));
  EXPECT_EQ(randomizer.GetWeight(2), 0);
  // The total stays at 2 + 0; adding -5 as given would make it -3.
  EXPECT_EQ(randomizer.TotalWeight(), 2);
  script->QueueInts({1});
  EXPECT_EQ(randomizer.GetRandom(), 1);
}

TEST_F(WeightedRandomizerTest, TotalsPastTheIntRangeDoNotOverflow) {
  WeightedRandomizer<int> randomizer(3, 0);
  randomizer.AddOrUpdateValue(1, INT_MAX);
  randomizer.AddOrUpdateValue(2, INT_MAX);
  randomizer.AddOrUpdateValue(3, 10);
  // The LL suffix makes this sum 64 bits wide; in int it would overflow.
  EXPECT_EQ(randomizer.TotalWeight(), 2LL * INT_MAX + 10);
  // Drawn in two parts: 4 steps of 2^30 and then 0, past both big weights.
  script->QueueInts({4, 0});
  // 4 * 2^30 is 4294967296, just past the two big weights' sum of 4294967294, so the third element
  // is drawn.
  EXPECT_EQ(randomizer.GetRandom(), 3);
  script->QueueInts({0, 5});
  // 0 * 2^30 + 5 is 5, well inside the first weight.
  EXPECT_EQ(randomizer.GetRandom(), 1);
}

TEST_F(WeightedRandomizerTest, ASeedOtherThanZeroReseedsTheSharedGenerator) {
  WeightedRandomizer<int> first(1, 42);
  const int a = engine::Random::Range(0, 1000000);
  // Building the second randomizer restarts the sequence, so it must come after the first number
  // is drawn for the two to match.
  WeightedRandomizer<int> second(1, 42);
  EXPECT_EQ(engine::Random::Range(0, 1000000), a);
}

}  // namespace
