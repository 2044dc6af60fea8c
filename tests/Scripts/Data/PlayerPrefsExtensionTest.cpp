/*
 * Checks how lists, flags and enums are kept in a store that holds only simple values, and how
 * damaged text or numbers are read back. Integer lists are one comma-separated string, while
 * string lists are a _Count key plus one key per element. One integer reading drops a bad piece
 * and the other puts 0 in its place, which matters when the index carries meaning. Tests write to
 * the store directly, call the reader, then compare both the result and the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "tests/Scripts/Data/StoreFixture.h"

namespace {

using engine::LogLevel;
using Ints = std::vector<int>;

// The rejected piece is appended to this text, so an empty piece logs the prefix alone.
const std::string kParseError = "GetListInt error : parse to int failed : ";

// One stored text with the result of both readings; errors applies to each reading separately,
// since both report the same bad pieces.
struct ListCase {
  std::string name;
  std::optional<std::string> stored;  // nothing: the key is absent
  Ints skipping;                      // GetListInt
  Ints positional;                    // GetPositionalListInt
  std::vector<std::string> errors;
};

const std::vector<ListCase>& ListCases() {
  // For "1,x,1" the skipping reading gives {1, 1} and the positional one {1, 0, 1}. 2147483648 is
  // one above the largest int and counts as malformed. A trailing comma adds an empty last piece,
  // yet an empty string gives no pieces at all.
  static const std::vector<ListCase> cases = {
      {"absent", std::nullopt, {}, {}, {}},
      {"empty", "", {}, {}, {}},
      {"well-formed", "3,0,12", {3, 0, 12}, {3, 0, 12}, {}},
      {"negative and blanks", "-1, 2 ,+3", {-1, 2, 3}, {-1, 2, 3}, {}},
      {"malformed piece", "1,x,1", {1, 1}, {1, 0, 1}, {kParseError + "x"}},
      {"empty piece", "1,,1", {1, 1}, {1, 0, 1}, {kParseError}},
      {"truncated", "1,0,", {1, 0}, {1, 0, 0}, {kParseError}},
      {"overflowing", "1,2147483648,1", {1, 1}, {1, 0, 1}, {kParseError + "2147483648"}},
      {"only commas", ",", {}, {0, 0}, {kParseError, kParseError}},
  };
  return cases;
}

class PlayerPrefsExtensionTest : public StoreFixture {
 protected:
  // Deleting first keeps the previous case's text from standing in for an absent key.
  void Store(const std::optional<std::string>& text) {
    store.DeleteKey("list");
    if (text) store.SetString("list", *text);
  }
};

TEST_F(PlayerPrefsExtensionTest, IntegerListReadings) {
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.name);
    Store(c.stored);
    log.Clear();
    EXPECT_EQ(PlayerPrefsExtension::GetListInt("list"), c.skipping);
    EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
    // Without this second clear, the errors of the first reading would be counted again below.
    log.Clear();
    EXPECT_EQ(PlayerPrefsExtension::GetPositionalListInt("list"), c.positional);
    EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
  }
}

TEST_F(PlayerPrefsExtensionTest, IntegerListWrites) {
  PlayerPrefsExtension::SetListInt("a", {3, 0, 12});
  PlayerPrefsExtension::SetListInt("b", {});
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  PlayerPrefsExtension::SetListInt("c", {-2147483647 - 1});
  EXPECT_EQ(store.GetString("a"), "3,0,12");
  EXPECT_TRUE(store.HasKey("b"));
  // The default "absent" tells a stored empty string from a missing key.
  EXPECT_EQ(store.GetString("b", "absent"), "");
  EXPECT_EQ(PlayerPrefsExtension::GetListInt("b"), Ints{});
  EXPECT_EQ(PlayerPrefsExtension::GetListInt("c"), Ints{-2147483647 - 1});
}

// Unlock lists: one element per value, so a bad piece must not move the ones after it.
TEST_F(PlayerPrefsExtensionTest, UnlockListReadings) {
  struct Case {
    std::string name;
    std::optional<std::string> stored;
    Ints expected;
  };
  // ShirtType has 14 values, so shorter lists are filled up with 0 to that length. A longer list
  // is not cut: sixteen ones stay sixteen. In "1,?,1,1" the bad piece becomes 0 and the ones after
  // it stay at index 2 and 3.
  const std::vector<Case> cases = {
      {"absent", std::nullopt, Ints(14, 0)},
      {"empty", "", Ints(14, 0)},
      {"well-formed", "1,0,0,1,0,0,0,0,0,0,0,0,0,1", {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"truncated (written with fewer values)", "1,0,1", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"longer than the enum", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", Ints(16, 1)},
      {"malformed piece keeps later positions", "1,?,1,1", {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"overflowing piece", "0,0,99999999999,1", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.stored);
    EXPECT_EQ(PlayerPrefsExtension::LoadOrInitializeItemList<ShirtType>("list"), c.expected);
  }
}

TEST_F(PlayerPrefsExtensionTest, StringListShrinksWithoutReadingStaleElements) {
  PlayerPrefsExtension::SetListString("contacts", {"Ann", "Bo", "Cy"});
  PlayerPrefsExtension::SetListString("contacts", {"Di"});
  EXPECT_EQ(store.GetInt("contacts_Count"), 1);
  EXPECT_EQ(store.GetString("contacts_0"), "Di");
  // The shorter write leaves old elements in the store; the count of 1 is what keeps "Cy" out of
  // the list.
  EXPECT_EQ(store.GetString("contacts_2"), "Cy");
  EXPECT_EQ(PlayerPrefsExtension::GetListString("contacts"), std::vector<std::string>{"Di"});
}

TEST_F(PlayerPrefsExtensionTest, StringListReadings) {
  struct Case {
    std::string name;
    std::optional<int> count;
    std::vector<std::string> expected;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases = {
      {"absent", std::nullopt, {}, {}},
      {"missing element reads empty", 2, {"Ann", ""}, {}},
      {"negative count", -4, {}, {"Stored names_Count holds -4; read as 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    log.Clear();
    // An element is stored in every case, so the absent case shows that a missing count gives an
    // empty list even when names_0 exists.
    store.SetString("names_0", "Ann");
    if (c.count) store.SetInt("names_Count", *c.count);
    EXPECT_EQ(PlayerPrefsExtension::GetListString("names"), c.expected);
    EXPECT_EQ(log.Texts(LogLevel::Warning), c.warnings);
  }
}

// A broken count must not make the game read (and allocate) two billion names.
TEST_F(PlayerPrefsExtensionTest, HugeStringListCountIsCapped) {
  store.SetInt("contacts_Count", 2147483647);
  // No element keys exist here, so the capped reading consists of 10000 empty strings.
  EXPECT_EQ(PlayerPrefsExtension::GetListString("contacts").size(), 10000u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored contacts_Count holds 2147483647; read as 10000"));
}

TEST_F(PlayerPrefsExtensionTest, FlagsAreSetOnlyByOne) {
  for (const auto& [stored, expected] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    store.SetInt("NoAds", stored);
    EXPECT_EQ(PlayerPrefsExtension::GetFlag("NoAds"), expected) << stored;
  }
  // Text holding the number is read as that number, with a word about its kind.
  store.SetString("NoAds", "1");
  EXPECT_TRUE(PlayerPrefsExtension::GetFlag("NoAds"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "SettingsStore: NoAds is stored as string, read as int; its value 1 is kept"));
  // Text that is no number cannot turn the flag on.
  store.SetString("NoAds", "yes");
  EXPECT_FALSE(PlayerPrefsExtension::GetFlag("NoAds"));
}

TEST_F(PlayerPrefsExtensionTest, StoredEnumOutsideItsValuesReadsAsTheFirst) {
  // BuyType has a value 4 but none for 3, so the reading must check membership; a test against the
  // highest value would let 3 through.
  store.SetInt("buy", 4);
  EXPECT_EQ(PlayerPrefsExtension::GetEnum<BuyType>("buy"), BuyType::Gem);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  store.SetInt("buy", 3);
  EXPECT_EQ(PlayerPrefsExtension::GetEnum<BuyType>("buy"), BuyType::Free);
  store.SetInt("id_g", 300);
  EXPECT_EQ(PlayerPrefsExtension::GetEnum<GunType>("id_g"), GunType::Gun1);
  // The valid reading of 4 adds no line, which leaves exactly these two, in the order of the
  // calls.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Stored buy holds 3, which is no BuyType; read as Free",
                                      "Stored id_g holds 300, which is no GunType; read as Gun1"}));
}

}  // namespace
