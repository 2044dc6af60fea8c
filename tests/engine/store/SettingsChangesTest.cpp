/*
 * Checks the record of settings changed since the last clear, which sorts keys into written and
 * deleted. Entries come from a SettingsValues map and are fed in through Set and Deleted, then
 * read back as two lists. The tests cover reuse after a clear, a key that changes sides, and the
 * cost of repeated saves.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/SettingsChanges.h"
#include "tests/engine/AllocationCount.h"

namespace {

using engine::SettingsChanges;
using engine::SettingsValues;

std::vector<std::string> WrittenKeys(const SettingsChanges& changes) {
  std::vector<std::string> keys;
  for (const SettingsChanges::Entry* entry : changes.written()) keys.push_back(entry->first);
  // Sorted so that the tests do not depend on the order in which written() lists its entries.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The nodes of cleared changes come back for new entries: each holds the new entry, never an old one.
TEST(SettingsChangesTest, ChangesAfterAClearHoldOnlyTheirOwnEntries) {
  SettingsValues values{{"Gold", 5}, {"PlayerName", std::string("Minh")}, {"Gem", 1}, {"Zero", 0.5f}};
  SettingsChanges changes;
  changes.Set(*values.find("Gold"));
  changes.Set(*values.find("PlayerName"));
  changes.Set(*values.find("Gold"));
  changes.Deleted(*values.find("Gem"));
  EXPECT_EQ(WrittenKeys(changes), (std::vector<std::string>{"Gold", "PlayerName"}));
  EXPECT_EQ(changes.deleted(), std::vector<std::string>{"Gem"});
  // Setting Gold twice counts once: two written keys and one deleted make 3.
  EXPECT_EQ(changes.size(), 3u);
  changes.Clear();
  EXPECT_TRUE(changes.empty());
  changes.Set(*values.find("Zero"));
  changes.Deleted(*values.find("Gold"));
  EXPECT_EQ(WrittenKeys(changes), std::vector<std::string>{"Zero"});
  EXPECT_EQ(changes.deleted(), std::vector<std::string>{"Gold"});
}

// A key is either written or deleted, whichever came last.
TEST(SettingsChangesTest, TheLastOfASetAndADeleteOfAKeyIsTheOneKept) {
  SettingsValues values{{"Gold", 5}};
  const SettingsChanges::Entry& gold = *values.begin();
  SettingsChanges changes;
  changes.Set(gold);
  changes.Deleted(gold);
  EXPECT_TRUE(changes.written().empty());
  EXPECT_EQ(changes.deleted(), std::vector<std::string>{"Gold"});
  // Now the other way round: the delete is repeated and the set comes last, so the key must leave
  // the deleted list.
  changes.Deleted(gold);
  changes.Set(gold);
  EXPECT_EQ(WrittenKeys(changes), std::vector<std::string>{"Gold"});
  EXPECT_TRUE(changes.deleted().empty());
  EXPECT_EQ(changes.size(), 1u);
}

// Clearing has to keep its storage for the next round, or a game that saves often would allocate
// each time.
TEST(SettingsChangesTest, SavingTheSameKeysAgainAllocatesNothing) {
  SettingsValues values;
  for (int i = 0; i < 200; ++i) values["Unlock_Item_" + std::to_string(i)] = i;
  SettingsChanges changes;
  const auto save = [&] {
    for (const auto& entry : values) changes.Set(entry);
    changes.Clear();
  };
  // The first save may allocate for its 200 entries. Only the second, with the same keys, is
  // counted.
  save();
  EXPECT_EQ(enginetest::AllocationCount::Of(save), 0u);
}

}  // namespace
