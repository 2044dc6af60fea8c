/*
 * Checks weighted draws from small chest and trash tables built out of bare lists of weights. The
 * table helpers number their rows from 1, a scripted generator supplies the rolls, and the drawn
 * row is identified by its id. Rolls must be queued before the draw that consumes them. One test
 * installs a recorder instead, to see the range asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawChestRewardData.h"
#include "Scripts/Data/Tables/RawTrashRewardData.h"
#include "engine/random/RandomSource.h"
#include "tests/Scripts/Data/Tables/ScriptedRandomFixture.h"

namespace {

using engine::LogLevel;

RawChestRewardData Chests(const std::vector<int>& rates) {
  RawChestRewardData table;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    table.rawChestRewards.push_back({static_cast<int>(i + 1), RewardCollectType::Cash, 100, 0, rates[i]});
  }
  return table;
}

RawTrashRewardData Trash(const std::vector<int>& rates) {
  RawTrashRewardData table;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    table.rawTrashRewards.push_back(
        {static_cast<int>(i + 1), RewardCollectType::Diamond, 5 * static_cast<int>(i + 1), rates[i]});
  }
  return table;
}

// Row ids start at 1 here, so 0 stands for a null result.
int IdOf(const RawChestReward* reward) { return reward ? reward->id : 0; }

// Remembers the range each draw asked for.
class RangeRecorder : public engine::RandomSource {
 public:
  int NextInt(int lo, int hiExclusive) override {
    ranges.emplace_back(lo, hiExclusive);
    // Returning lo keeps the answer inside the requested range, so the draw can go on as usual.
    return lo;
  }
  float NextValue() override { return 0.0f; }
  std::vector<std::pair<int, int>> ranges;
};

class RewardDraw : public ScriptedRandomFixture {};

TEST_F(RewardDraw, EachRollGoesToTheRowWhoseRunningSumPassesIt) {
  // The running sums are 3, 3, 4. Rolls 0 to 2 are below the first sum, and roll 3 is first passed
  // by the 4 of row 3; row 2 adds nothing, so no roll can land on it.
  const RawChestRewardData table = Chests({3, 0, 1});
  random->QueueInts({0, 1, 2, 3});
  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(IdOf(table.GetRandomReward()));
  EXPECT_EQ(ids, (std::vector<int>{1, 1, 1, 3}));
  EXPECT_TRUE(random->Drained());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RewardDraw, RollsOverTheTotalWeight) {
  auto recorder = std::make_shared<RangeRecorder>();
  engine::Random::SetSource(recorder);
  Chests({3, 0, 1}).GetRandomReward();
  Chests({5, 7}).GetRandomReward();
  EXPECT_EQ(recorder->ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 12}}));
}

TEST_F(RewardDraw, NothingToDraw) {
  // An empty table and one of zero weights both total 0, and both give null.
  for (const auto& rates : std::vector<std::vector<int>>{{}, {0, 0, 0}}) {
    EXPECT_EQ(Chests(rates).GetRandomReward(), nullptr);
  }
  EXPECT_TRUE(log.Lines().empty());
}

// A negative weight would shrink the total and hand its share to the rows before it.
TEST_F(RewardDraw, NegativeRateCountsAsZero) {
  const RawChestRewardData table = Chests({3, -5, 1});
  // With -5 taken as 0 the sums are again 3, 3, 4, so roll 3 reaches row 3.
  random->QueueInts({3});
  EXPECT_EQ(IdOf(table.GetRandomReward()), 3);
}

TEST_F(RewardDraw, TrashDrawLogsItsResult) {
  const RawTrashRewardData table = Trash({1, 1});
  // The sums are 1 and 2, so roll 1 takes row 2, whose quantity is 5 * 2 = 10.
  random->QueueInts({1});
  const RawTrashReward* reward = table.GetRandomReward();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->id, 2);
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"[TRASH REWARD] Trúng ID: 2 | Type: Diamond | Q: 10"});

  log.Clear();
  EXPECT_EQ(Trash({0}).GetRandomReward(), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"[TRASH REWARD] Không có reward nào được chọn!"});
}

}  // namespace
