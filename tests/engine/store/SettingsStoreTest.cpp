// Behaviour both backends share: kinds, defaults, deletes, odd keys and values.
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SettingsStore;

struct Backend {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::string& path)> open;
};

class SettingsStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  std::unique_ptr<SettingsStore> Open() { return GetParam().open(folder.File("settings.db")); }
  enginetest::TempFolder folder;
};

const std::string kLong(10000, 'x');

TEST_P(SettingsStoreTest, EveryKindReadsBackWhatWasWritten) {
  auto store = Open();
  const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (int v : ints) {
    store->SetInt("i", v);
    EXPECT_EQ(store->GetInt("i", 7), v);
  }
  const std::string texts[] = {"", "plain", "Tiếng Việt 日本語 🎉", std::string("nul\0inside", 10), kLong, "'; DROP TABLE settings; --"};
  for (const std::string& v : texts) {
    store->SetString("s", v);
    EXPECT_EQ(store->GetString("s", "default"), v);
  }
}

TEST_P(SettingsStoreTest, ReadingAnAbsentKeyOrAnotherKindGivesTheDefault) {
  auto store = Open();
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing", "d"), "d");
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  store->SetString("k", "now text");
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k"), "now text");
  store->SetFloat("k", 0.25f);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  EXPECT_EQ(store->GetFloat("k"), 0.25f);
  EXPECT_TRUE(store->HasKey("k"));
}

TEST_P(SettingsStoreTest, DeleteAndDeleteAllRemoveKeys) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->DeleteKey("a");
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 9), 9);
  EXPECT_TRUE(store->HasKey("b"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  store->SetInt("after", 4);
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_P(SettingsStoreTest, EmptyAndUnicodeKeysAreKeysLikeAnyOther) {
  auto store = Open();
  store->SetInt("", 1);
  store->SetInt("ключ", 2);
  store->SetInt("🔑", 3);
  store->SetInt("contacts_Avatar_Ngọc Anh", 4);
  EXPECT_EQ(store->GetInt(""), 1);
  EXPECT_EQ(store->GetInt("ключ"), 2);
  EXPECT_EQ(store->GetInt("🔑"), 3);
  EXPECT_EQ(store->GetInt("contacts_Avatar_Ngọc Anh"), 4);
  EXPECT_FALSE(store->HasKey(" "));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, SettingsStoreTest,
    ::testing::Values(Backend{"Memory", [](const std::string&) { return std::make_unique<engine::MemorySettingsStore>(); }},
                      Backend{"Sqlite", [](const std::string& path) { return std::make_unique<engine::SqliteSettingsStore>(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
