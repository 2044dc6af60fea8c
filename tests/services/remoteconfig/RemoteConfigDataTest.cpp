/*
 * Checks how a list of settings, whose defaults are written as text, becomes a dictionary of typed
 * values. SetDefaultValue trims each default, reads it as its declared kind, writes the tidied
 * text back into the entry and adds the typed value to the dictionary; an unreadable default or a
 * repeated key leaves a warning and no value. IsValidRemoteConfigList is a separate check that
 * judges a list and describes its first bad element.
 */
#include "services/remoteconfig/RemoteConfigData.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace {

using ZorvGame::RemoteConfig::RemoteConfigData;
using ZorvGame::RemoteConfig::RemoteConfigEntry;
using ZorvGame::RemoteConfig::RemoteConfigType;
using ZorvGame::RemoteConfig::RemoteConfigValue;

// The value field is left alone, so any text found there later was written by SetDefaultValue.
RemoteConfigEntry Entry(const std::string& key, RemoteConfigType type, const std::string& defaultValue) {
  RemoteConfigEntry entry;
  entry.key = key;
  entry.type = type;
  entry.defaultValue = defaultValue;
  return entry;
}

TEST(RemoteConfigDataTest, EachDefaultIsReadAsItsKindOrLeftOutWithAWarning) {
  struct Case {
    const char* name;
    RemoteConfigEntry entry;
    const char* value;               // the entry's value text afterwards
    const RemoteConfigValue* typed;  // null: left out of the dictionary
  };
  // The cases point at these values, so they must outlive the table.
  const RemoteConfigValue yes = true, minusSeven = -7, host = std::string("play.google.com");
  // Reading ignores outer blanks and, for a BOOL, capitals: "  TRUE " is kept as "True". The word
  // yes is no BOOL. 2147483648 is one more than the largest signed 32-bit number, so it is refused
  // and not wrapped round.
  const std::vector<Case> cases = {
      {"ABoolInCapitalsWithBlanks", Entry("a", RemoteConfigType::BOOL, "  TRUE "), "True", &yes},
      {"ABoolThatIsAWord", Entry("a", RemoteConfigType::BOOL, "yes"), "", nullptr},
      {"AnIntWithASign", Entry("a", RemoteConfigType::INT, " -7 "), "-7", &minusSeven},
      {"AnIntWithALetter", Entry("a", RemoteConfigType::INT, "12a"), "", nullptr},
      {"AnIntPast32Bits", Entry("a", RemoteConfigType::INT, "2147483648"), "", nullptr},
      {"ATextIsTrimmed", Entry("a", RemoteConfigType::STRING, " play.google.com "), "play.google.com", &host},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps one case's warnings out of the next.
    engine::LogCapture log;
    RemoteConfigData data;
    data.RemoteConfigList = {c.entry};
    data.SetDefaultValue();
    EXPECT_EQ(data.RemoteConfigList[0].value, c.value);
    if (c.typed) {
      ASSERT_EQ(data.RemoteConfigDict.count("a"), 1u);
      EXPECT_EQ(data.RemoteConfigDict.at("a"), *c.typed);
      EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ::testing::IsEmpty());
    } else {
      EXPECT_TRUE(data.RemoteConfigDict.empty());
      EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
                  ::testing::ElementsAre(::testing::HasSubstr("RemoteConfigData: the default")));
    }
  }
}

// The first of a key wins even when it is the one that does not read.
TEST(RemoteConfigDataTest, AKeyNamedAgainKeepsTheFirstWithAWarning) {
  engine::LogCapture log;
  RemoteConfigData data;
  data.RemoteConfigList = {Entry("gap", RemoteConfigType::INT, "30"), Entry("gap", RemoteConfigType::INT, "90"),
                           Entry("odd", RemoteConfigType::INT, "x"), Entry("odd", RemoteConfigType::INT, "5")};
  data.SetDefaultValue();
  EXPECT_EQ(data.RemoteConfigDict.at("gap"), RemoteConfigValue(30));
  // The readable 5 does not step in for the unreadable x, so the key is missing altogether.
  EXPECT_EQ(data.RemoteConfigDict.count("odd"), 0u);
  // Element 1 is the repeated gap; its 90 is not even written back as text.
  EXPECT_EQ(data.RemoteConfigList[1].value, "");
  // Contains is used because the unreadable default of odd brings a warning of its own.
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::Contains("RemoteConfigData: key gap is named again at element 1; the first is kept"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::Contains("RemoteConfigData: key odd is named again at element 3; the first is kept"));
}

TEST(RemoteConfigDataTest, TheListCheckNamesTheFirstBadElement) {
  struct Case {
    const char* name;
    std::vector<RemoteConfigEntry> list;
    const char* message;  // empty: valid
  };
  // Elements are numbered from 0, so a fault in the second entry is reported as element 1. There
  // are three kinds of fault: a blank key or default, a default that does not read as its kind,
  // and a key used before.
  const std::vector<Case> cases = {
      {"AnEmptyList", {}, ""},
      {"TwoGoodEntries", {Entry("a", RemoteConfigType::INT, "1"), Entry("b", RemoteConfigType::STRING, "x")}, ""},
      {"ABlankKey", {Entry(" ", RemoteConfigType::INT, "1")}, "element 0 : name or default value MUST NOT EMPTY"},
      {"ABlankTextDefault",
       {Entry("a", RemoteConfigType::INT, "1"), Entry("b", RemoteConfigType::STRING, "  ")},
       "element 1 : name or default value MUST NOT EMPTY"},
      {"ABadBool", {Entry("a", RemoteConfigType::BOOL, "on")}, "element 0 : default value IS INVALID"},
      {"TwoIntsWithOneKey",
       {Entry("a", RemoteConfigType::INT, "1"), Entry("a", RemoteConfigType::INT, "2")},
       "element 1 : Key is already existed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts filled so that the valid cases prove the check clears the message.
    std::string message = "left over";
    // An empty expected message stands for a valid list, so it also gives the expected result.
    EXPECT_EQ(RemoteConfigData::IsValidRemoteConfigList(c.list, message), std::string(c.message).empty());
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
