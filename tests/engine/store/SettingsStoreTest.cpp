// Behaviour both backends share: kinds, defaults, deletes, odd keys and values.
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SettingsStore;

// One backend to run the tests on. open is handed a path inside the test's folder, which the
// memory backend ignores. name becomes the last part of each test's name, so it may hold only
// letters, digits and underscores.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::string& path)> open;
};

// Each test runs once for every Backend listed at the foot of the file. The capture is a member,
// so it is in place before Open and a message logged while opening would be seen too.
class SettingsStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  std::unique_ptr<SettingsStore> Open() { return GetParam().open(folder.File("settings.db")); }
  enginetest::TempFolder folder;
  engine::LogCapture log;
};

// Overloads by kind, so that std::visit can pass on whatever alternative a SettingsValue holds and
// the matching setter is chosen at compile time.
void Set(SettingsStore& store, int v) { store.SetInt("k", v); }
void Set(SettingsStore& store, float v) { store.SetFloat("k", v); }
void Set(SettingsStore& store, const std::string& v) { store.SetString("k", v); }

// The value under "k" read as the kind of defaultValue.
engine::SettingsValue Get(const SettingsStore& store, const engine::SettingsValue& defaultValue) {
  // get_if gives null unless defaultValue holds that kind, so the last line is reached by a string
  // and std::get does not throw.
  if (const int* i = std::get_if<int>(&defaultValue)) return store.GetInt("k", *i);
  if (const float* f = std::get_if<float>(&defaultValue)) return store.GetFloat("k", *f);
  return store.GetString("k", std::get<std::string>(defaultValue));
}

const std::string kLong(10000, 'x');

TEST_P(SettingsStoreTest, EveryKindReadsBackWhatWasWritten) {
  auto store = Open();
  const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (int v : ints) {
    store->SetInt("i", v);
    EXPECT_EQ(store->GetInt("i", 7), v);
  }
  // The length 10 keeps the null byte and what follows it; built from the literal alone the string
  // would end at "nul". The quoted SQL would break a backend that pasted values into its
  // statements.
  const std::string texts[] = {"", "plain", "Tiếng Việt 日本語 🎉", std::string("nul\0inside", 10), kLong, "'; DROP TABLE settings; --"};
  for (const std::string& v : texts) {
    store->SetString("s", v);
    EXPECT_EQ(store->GetString("s", "default"), v);
  }
}

TEST_P(SettingsStoreTest, ReadingAnAbsentKeyGivesTheDefault) {
  auto store = Open();
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing", "d"), "d");
  // An absent key is an ordinary case and logs nothing, unlike a value of another kind.
  EXPECT_TRUE(log.Lines().empty());
}

// A row another version or program wrote in another kind: its number when exact in
// the kind read, else the default; a warning either way.
TEST_P(SettingsStoreTest, ReadingAnotherKindKeepsAnExactNumberAndSaysSo) {
  struct Case {
    const char* name;
    engine::SettingsValue stored;
    engine::SettingsValue read;  // the kind asked for, with 7 (or "d") as the default
    engine::SettingsValue expected;
    std::string warning;
  };
  const std::string kept = "SettingsStore: k is stored as ";
  // The numbers sit at the edges of each kind. 2147483648.0f is 2^31, one past the largest int,
  // while -2^31 is the lowest int and fits. 16777217 is 2^24 + 1, which a float would round to
  // 16777216, and 1e39 is past the largest float, about 3.4e38. Text counts as a number only when
  // all of it is one, so the leading space in " 5" rules it out.
  const std::vector<Case> cases = {
      {"WholeFloatAsInt", 12345.0f, 7, 12345, kept + "float, read as int; its value 12345 is kept"},
      {"WholeTextAsInt", std::string("12345"), 7, 12345, kept + "string, read as int; its value 12345 is kept"},
      {"NegativeTextAsInt", std::string("-3"), 7, -3, kept + "string, read as int; its value -3 is kept"},
      {"FractionAsInt", 2.5f, 7, 7, kept + "float, read as int; the default '7' is read instead"},
      {"TwoToThe31AsInt", 2147483648.0f, 7, 7, kept + "float, read as int; the default '7' is read instead"},
      {"LowestIntAsInt", -2147483648.0f, 7, std::numeric_limits<int>::min(),
       kept + "float, read as int; its value -2147483648 is kept"},
      {"WordsAsInt", std::string("now text"), 7, 7, kept + "string, read as int; the default '7' is read instead"},
      {"PaddedTextAsInt", std::string(" 5"), 7, 7, kept + "string, read as int; the default '7' is read instead"},
      {"SmallIntAsFloat", 3, 7.0f, 3.0f, kept + "int, read as float; its value 3 is kept"},
      {"IntPastFloatPrecision", 16777217, 7.0f, 7.0f, kept + "int, read as float; the default '7' is read instead"},
      {"HalfTextAsFloat", std::string("0.5"), 7.0f, 0.5f, kept + "string, read as float; its value 0.5 is kept"},
      {"HugeTextAsFloat", std::string("1e39"), 7.0f, 7.0f,
       kept + "string, read as float; the default '7' is read instead"},
      {"NumberAsText", 0.25f, std::string("d"), std::string("d"),
       kept + "float, read as string; the default 'd' is read instead"},
  };
  auto store = Open();
  // One store serves all the cases, so a Set also has to replace the value, often of another kind,
  // that the case before left under "k".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::visit([&](const auto& v) { Set(*store, v); }, c.stored);
    // Only what the read logs is compared below.
    log.Clear();
    EXPECT_EQ(Get(*store, c.read), c.expected);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{c.warning});
  }
}

TEST_P(SettingsStoreTest, DeleteAndDeleteAllRemoveKeys) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->DeleteKey("a");
  // Deleting a key that was never set is allowed and leaves the others as they are.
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
  // Keys are not trimmed: if they were, this would find the empty key set above.
  EXPECT_FALSE(store->HasKey(" "));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, SettingsStoreTest,
    ::testing::Values(Backend{"Memory", [](const std::string&) { return std::make_unique<engine::MemorySettingsStore>(); }},
                      Backend{"Sqlite", [](const std::string& path) { return std::make_unique<engine::SqliteSettingsStore>(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
