#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/town/CrashTest.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// A store line of the save in frame (each case's saves are a frame apart).
json Store(const std::string& key, json value, int frame = 0) {
  return {{"frame", frame}, {"kind", "store"}, {"key", key}, {"value", value}};
}
json Probe() { return {{"frame", 0}, {"kind", "probe"}, {"name", "Player"}}; }

struct LostCase {
  const char* name;
  std::vector<json> trace;
  engine::SettingsValues stored;
  std::vector<std::string> lost;
  bool inFlight;
};

std::vector<LostCase> LostCases() {
  const std::vector<json> twoSaves = {Store("Gold", 100), Store("Name", "Ann"), Probe(), Store("Gold", 250), Probe()};
  return {
      {"EveryLastWriteHeldIsNoLoss", twoSaves, {{"Gold", 250}, {"Name", std::string("Ann")}}, {}, false},
      {"AnEarlierValueIsALoss",
       twoSaves,
       {{"Gold", 100}, {"Name", std::string("Ann")}},
       {"lost write: Gold = 250, stored 100"},
       false},
      // Gold paid back to what it was before the build, by a save the kill cut off before its lines; the build's
      // other key is still there, so its save was kept.
      {"AnEarlierValueBesideTheRestOfItsKeptSaveIsALaterSaveCutShort",
       {Store("Gold", 820, 1), Store("Gold", 670, 2), Store("Home", "1,0", 2), Probe()},
       {{"Gold", 820}, {"Home", std::string("1,0")}},
       {},
       true},
      {"AnEarlierValueWithTheRestOfItsSaveLostIsALoss",
       {Store("Gold", 820, 1), Store("Home", "0,0", 1), Store("Gold", 670, 2), Store("Home", "1,0", 2), Probe()},
       {{"Gold", 820}, {"Home", std::string("0,0")}},
       {"lost write: Gold = 670, stored 820", "lost write: Home = \"1,0\", stored \"0,0\""},
       false},
      {"AMissingKeyIsALoss", twoSaves, {{"Gold", 250}}, {"lost write: Name = \"Ann\", not stored"}, false},
      {"AFloatIsComparedAsItWasWritten", {Store("GameMinutes", 12.5f)}, {{"GameMinutes", 12.5f}}, {}, false},
      {"ALongTextIsComparedByWhatTheTraceKept",
       {{{"kind", "store"}, {"key", "Note"}, {"value", "abc"}, {"length", 500}}},
       {{"Note", std::string("abcdef")}},
       {},
       false},
      // The kill landed after the second save's commit, before its lines: Gold holds what no line gave it.
      {"ANewerValueAfterTheLastLineIsASaveCutShort", twoSaves, {{"Gold", 400}, {"Name", std::string("Ann")}}, {}, true},
      // Mid-way through a save's lines, which come in key order: only keys after the last line may be newer.
      {"ASaveCutShortMidLinesOnlyCoversTheKeysAfterTheLast",
       {Store("Gold", 100), Store("Name", "Ann"), Probe(), Store("Gold", 250)},
       {{"Gold", 250}, {"Name", std::string("Bob")}},
       {},
       true},
      {"AKeyBeforeTheLastLineOfASaveCutShortIsALoss",
       {Store("Name", "Ann"), Store("Gold", 100), Probe(), Store("Name", "Bob")},
       {{"Gold", 300}, {"Name", std::string("Bob")}},
       {"lost write: Gold = 100, stored 300"},
       false},
  };
}

TEST(CrashTestTest, AWriteTheTraceShowedFlushedIsLostOnlyWhenTheStoreDoesNotHoldIt) {
  for (const LostCase& c : LostCases()) {
    SCOPED_TRACE(c.name);
    bool inFlight = false;
    EXPECT_EQ(CrashTest::LostWrites(c.trace, c.stored, inFlight), c.lost);
    EXPECT_EQ(inFlight, c.inFlight);
  }
}

// One kill at each kind of save against the built game; tools/crash-test runs the long count.
TEST(CrashTestTest, KilledAtEachKindOfSaveTheStoreHoldsEveryFlushedWrite) {
  enginetest::TempFolder folder;
  std::ostringstream progress;
  const CrashTest::Result result =
      CrashTest::Run({TOWN_BINARY, folder.path().string(), CrashTest::kMoments, 3}, progress);
  EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems) << progress.str();
  EXPECT_EQ(result.kills, CrashTest::kMoments) << progress.str();
  for (int moment = 0; moment < CrashTest::kMoments - 1; ++moment)
    EXPECT_GE(result.byMoment.count(static_cast<CrashTest::Moment>(moment)), 1u) << moment << progress.str();
}

}  // namespace
