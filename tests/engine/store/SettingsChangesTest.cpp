#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/SettingsChanges.h"
#include "tests/engine/AllocationCount.h"

namespace {

using engine::SettingsChanges;
using engine::SettingsValue;
using Listed = std::vector<std::pair<std::string, std::optional<SettingsValue>>>;

Listed List(const SettingsChanges& changes) { return Listed(changes.begin(), changes.end()); }

// The nodes of cleared changes come back for new keys: each carries the new key and change, never an old one.
TEST(SettingsChangesTest, ChangesAfterAClearHoldOnlyTheirOwnKeysAndValuesInKeyOrder) {
  SettingsChanges changes;
  changes.Set("Gold", 5);
  changes.Set("PlayerName", std::string("Minh"));
  changes.Set("Gem", std::nullopt);
  changes.Set("Gold", 7);
  EXPECT_EQ(List(changes), (Listed{{"Gem", std::nullopt}, {"Gold", 7}, {"PlayerName", std::string("Minh")}}));
  changes.Clear();
  EXPECT_TRUE(changes.empty());
  changes.Set("Zero", 0.5f);
  changes.Set("Apple", std::nullopt);
  EXPECT_EQ(List(changes), (Listed{{"Apple", std::nullopt}, {"Zero", 0.5f}}));
  changes.Clear();
  for (const char* key : {"Unlock_3", "Unlock_1", "Unlock_2", "Unlock_4"}) changes.Set(key, 1);
  EXPECT_EQ(List(changes), (Listed{{"Unlock_1", 1}, {"Unlock_2", 1}, {"Unlock_3", 1}, {"Unlock_4", 1}}));
}

TEST(SettingsChangesTest, SavingTheSameKeysAgainAllocatesNothing) {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("Unlock_Item_" + std::to_string(i));
  SettingsChanges changes;
  const auto save = [&](int round) {
    for (const std::string& key : keys) changes.Set(key, round);
    changes.Clear();
  };
  save(1);
  EXPECT_EQ(enginetest::AllocationCount::Of([&] { save(2); }), 0u);
}

}  // namespace
