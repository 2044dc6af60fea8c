/*
 * Starts the built game on a scratch data folder and checks what it leaves in the settings store,
 * the trace and the error output. Many cases run once to create a save, open the store to plant
 * values, close it, run again and read the result. The store is closed before each run because the
 * game opens the same file. Runs within a test write to separately named traces, so a later run's
 * records can be told from an earlier one's. Cases about broken content pass a damaged ContentCopy
 * and expect the start to stop.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/LogCapture.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// The type held in value matters as much as the number: ExpectStored picks the getter from it. A
// float key must be written 0.0f, since a plain 0 would be checked as an int.
struct Key {
  std::string name;
  Value value;
};

// Zeros(3) gives "0,0,0", and a count of zero gives an empty text.
std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
  return text;
}

// The two bodies' own shirts and pants (values 0 and 10) are owned from the start: the skin shop marks them.
std::string Worn(int count) {
  // Flags sit at even positions with commas between them, so flag n is character 2n: text[0] is
  // value 0 and text[20] is value 10. The count must therefore be at least 11.
  std::string text = Zeros(count);
  text[0] = text[20] = '1';
  return text;
}

// Every profile, house and statistics key a first start saves, in its default encoding.
std::vector<Key> FirstSave() {
  // This is compared as exact text, so the key order and the lack of spaces are part of what the
  // test holds fixed. Six keys pair with six values by position.
  const std::string jobs =
      R"({"keys":[0,1,2,3,4,5],"values":[{"Level":1,"Experience":0},{"Level":1,"Experience":0},)"
      R"({"Level":1,"Experience":0},{"Level":1,"Experience":0},{"Level":1,"Experience":0},)"
      R"({"Level":1,"Experience":0}]})";
  return {{"Gold", 0},
          {"Gem", 0},
          {"Cup", 0},
          {"Rank", 0},
          {"id_g", 0},
          {"id_p", 0},
          {"AvatarType", 0},
          {"HasSelectedAvatar", 0},
          {"shirt_type", 0},
          {"pant_type", 0},
          {"hair_type", 0},
          {"pet_type", 0},
          {"car_type", 0},
          {"s_s", Worn(14)},
          {"p_s", Worn(14)},
          {"h_s", Zeros(9)},
          {"b_s", Zeros(21)},
          {"face_s", Zeros(9)},
          {"pet_s", Zeros(6)},
          {"car_s", Zeros(14)},
          {"equipped_balos", std::string()},
          {"equipped_faces", std::string()},
          {"contacts_Count", 0},
          {"job_progress", jobs},
          {"HasAcceptedQuest", 0},
          {"HasClaimedQuest", 0},
          {"LevelChainQuest", 0},
          {"currentProgressChainQuest", 0},
          {"NoAds", 0},
          {"NOTIFY", 0},
          {"HOME_ACTIVE_ITEMS", std::string("0")},  // the first pad of the town, shown from the start
          {"BuildFloor1House1", 0},
          {"BuildFloor1House2", 0},
          {"BuildFloor2House1", 0},
          {"BuildFloor2House2", 0},
          {"BuildFloor3House2", 0},
          {"GarbageRemove", 0},
          {"ChestOpened", 0},
          {"JobDone", 0},
          {"DistanceMove", 0.0f},
          {"FlagType", 255},
          {"ZodiacType", 255}};
}

// The game run on a data folder of its own.
class GameStartTest : public enginetest::TownRun {
 protected:
  // The extra options are joined straight onto the trace path, so a non-empty more must begin with
  // a space.
  int Run(const std::string& trace, const std::string& more = "") {
    return TownRun::Run("--headless --fast --seconds 5 --seed 3 --trace " + Path(trace) + more);
  }
  std::string Data() const { return Path("data"); }
  std::string StorePath() const { return Path("data/" + std::string(engine::SqliteSettingsStore::kFileName)); }
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> DataFiles() const {
    // A map keyed by file name makes two snapshots comparable with ==, whatever order the
    // directory is listed in. A file added or removed shows up as a difference, just as changed
    // bytes do.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(Data()))
      files[entry.path().filename().string()] = Read("data/" + entry.path().filename().string());
    return files;
  }
};

// Each getter is given a default that differs from the expected value, so a read that falls back
// to the default fails: an expected 0 is read with default 1. A failed ASSERT leaves just this
// helper, and the caller's loop goes on to the next key.
void ExpectStored(const engine::SettingsStore& store, const Key& key) {
  SCOPED_TRACE(key.name);
  ASSERT_TRUE(store.HasKey(key.name));
  if (const int* i = std::get_if<int>(&key.value)) {
    EXPECT_EQ(store.GetInt(key.name, *i + 1), *i);
  } else if (const float* f = std::get_if<float>(&key.value)) {
    EXPECT_EQ(store.GetFloat(key.name, *f + 1), *f);
  } else {
    const std::string& text = std::get<std::string>(key.value);
    EXPECT_EQ(store.GetString(key.name, text + "?"), text);
  }
}

TEST_F(GameStartTest, AFirstStartSavesEveryProfileKeyInItsDefaultEncoding) {
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  engine::SqliteSettingsStore store(StorePath());
  for (const Key& key : FirstSave()) ExpectStored(store, key);
  // The play time is not a fixed number, so it is held to a range: above zero and no more than the
  // five seconds of the run. The default of -1 makes a missing key fail the first check.
  const float played = store.GetFloat("Time", -1.0f);
  EXPECT_GT(played, 0.0f) << "the seconds played in the town, counted every frame";
  EXPECT_LE(played, 5.0f);
  EXPECT_TRUE(store.HasKey("HOME_ITEMS"));
  EXPECT_TRUE(store.HasKey("HOME_LAST_UNLOCK"));
}

TEST_F(GameStartTest, ASecondRunStartsFromWhatTheFirstSaved) {
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  {
    // The inner block destroys this store before the second run starts, after Flush has confirmed
    // that the planted values were written.
    engine::SqliteSettingsStore store(StorePath());
    store.SetInt("Gold", 1234);
    store.SetInt("HasSelectedAvatar", 1);
    // Swaps the first flag for a 1 and keeps the other twenty, giving "1,0,0" and so on. It
    // differs from the first save, so a second run that wrote defaults again would be noticed.
    store.SetString("b_s", "1" + Zeros(21).substr(1));
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Run("second.jsonl"), 0) << Stderr();
  engine::SqliteSettingsStore store(StorePath());
  EXPECT_EQ(store.GetInt("Gold"), 1234);
  EXPECT_EQ(store.GetInt("HasSelectedAvatar"), 1);
  EXPECT_EQ(store.GetString("b_s"), "1" + Zeros(21).substr(1));
}

// A start on broken content used to open the save and play on the broken
// tables, saving what they gave over the player's progress.
TEST_F(GameStartTest, BrokenContentStopsTheStartBeforeTheSaveIsOpened) {
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  {
    engine::SqliteSettingsStore store(StorePath());
    store.SetInt("Gold", 1234);
    ASSERT_TRUE(store.Flush());
  }
  // Taken once the block above has closed the store, so the planted gold is part of the snapshot
  // and any later difference comes from the broken start.
  const auto saved = DataFiles();
  ContentCopy content("start");
  content.EditRow("levels_police.json", 0, [](ContentCopy::Json& row) { row["RequiredExp"] = -10; });
  EXPECT_EQ(Run("broken.jsonl", " --content " + content.Directory().string()), 1);
  EXPECT_EQ(Stderr(), "levels_police.json: row 0: RequiredExp must be above 0\n" + content.Directory().string() +
                          ": 1 problem\n");
  // Equal bytes in every file show that the refused start wrote nothing to the save. The absent
  // trace file shows that it stopped before opening its trace as well.
  EXPECT_EQ(DataFiles(), saved);
  EXPECT_FALSE(fs::exists(Path("broken.jsonl")));
}

// The town layout is content like the tables: a start on a broken one stops the same way.
TEST_F(GameStartTest, ABrokenTownLayoutStopsTheStartToo) {
  ContentCopy content("start-town");
  // Erasing index 5 removes the sixth route, since the array counts from 0; that is why the
  // message names route 6.
  content.Edit("town.json", [](ContentCopy::Json& town) { town["taxiRoutes"].erase(5); });
  EXPECT_EQ(Run("broken.jsonl", " --content " + content.Directory().string()), 1);
  EXPECT_EQ(Stderr(), "town.json: no taxi route 6, which the driver missions use\n" + content.Directory().string() +
                          ": 1 problem\n");
  EXPECT_FALSE(fs::exists(Path("broken.jsonl")));
}

// An undamaged copy must play like the shipped folder, which shows that the failures in the tests
// above come from their edits and not from the option itself. A folder that does not exist stops
// the start with 1 and a single line.
TEST_F(GameStartTest, ContentFromAnotherFolderIsCheckedAndPlayed) {
  ContentCopy content("elsewhere");
  EXPECT_EQ(Run("first.jsonl", " --content " + content.Directory().string()), 0) << Stderr();
  EXPECT_EQ(Run("second.jsonl", " --content " + Path("nowhere")), 1);
  EXPECT_EQ(Stderr(), Path("nowhere") + ": is not a directory\n");
}

// The ordered three, then the loading scene's other managers, then the town's; managers added later start after these.
TEST_F(GameStartTest, TheFirstManagersStartInTheirFixedOrder) {
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  std::vector<std::string> started;
  for (const auto& record : TraceFile("first.jsonl"))
    if (record["kind"] == "manager") started.push_back(record["name"].get<std::string>());
  const std::vector<std::string> first = {"ZorvGame.Tracking.TrackingManager",
                                          "ZorvGame.RemoteConfig.RemoteConfigManager",
                                          "ZorvGame.Core.Runtime.TickManager.TickManager",
                                          "Kelt.Ads.AdManager",
                                          "AppReviewManager",
                                          "NotificationManager",
                                          "GameManager",
                                          "SoundManager",
                                          "GameController"};
  // Guards the next line, where begin() plus first.size() would run past the end if fewer managers
  // had started. Comparing just that many leading names leaves room for managers that start later.
  ASSERT_GE(started.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + first.size()), first);
}

// What the game logged at one level during a run, from its trace.
std::vector<std::string> Logged(const std::vector<nlohmann::json>& trace, const std::string& level) {
  std::vector<std::string> texts;
  for (const auto& record : trace)
    if (record["kind"] == "log" && record["level"] == level) texts.push_back(record["text"].get<std::string>());
  return texts;
}

TEST_F(GameStartTest, StoredJobProgressNestedThousandsDeepStartsEveryJobAfreshWithAWarning) {
  // No run has made the data folder yet, so it is created here before the store opens a file in
  // it.
  fs::create_directories(Data());
  {
    engine::SqliteSettingsStore store(StorePath());
    // The brackets are closed again, so the stored text is balanced and its depth is what makes it
    // unreadable.
    const std::size_t deep = 100000;
    store.SetString("job_progress",
                    R"({"keys":[1],"values":[)" + std::string(deep, '[') + std::string(deep, ']') + "]}");
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  EXPECT_THAT(Logged(TraceFile("first.jsonl"), "warning"),
              ::testing::Contains("Stored job progress is unreadable; every job starts at level 1"));
  engine::SqliteSettingsStore store(StorePath());
  // The run must also have replaced the unreadable text with the default progress, so the first
  // save's entry for this one key is checked.
  for (const Key& key : FirstSave())
    if (key.name == "job_progress") ExpectStored(store, key);
}

TEST_F(GameStartTest, AWholeNumberStoredAsFloatOrTextIsKeptAndSavedAsAnInt) {
  fs::create_directories(Data());
  {
    engine::SqliteSettingsStore store(StorePath());
    // 12345 is small enough for a float to hold exactly, so keeping the value as an int loses
    // nothing.
    store.SetFloat("Gold", 12345.0f);
    store.SetString("Gem", "67");
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  EXPECT_THAT(Logged(TraceFile("first.jsonl"), "warning"),
              ::testing::IsSupersetOf({"SettingsStore: Gold is stored as float, read as int; its value 12345 is kept",
                                       "SettingsStore: Gem is stored as string, read as int; its value 67 is kept"}));
  // The capture has to exist before the reads below, or their warnings would be missed. An empty
  // list then shows that the values are now stored in the type they are read as.
  engine::LogCapture log;
  engine::SqliteSettingsStore store(StorePath());
  EXPECT_EQ(store.GetInt("Gold"), 12345);
  EXPECT_EQ(store.GetInt("Gem"), 67);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ::testing::IsEmpty());  // saved as ints this time
}

}  // namespace

TEST_F(GameStartTest, TheHudShowsTheStoredGoldAndNameFromTheStart) {
  ASSERT_EQ(Run("first.jsonl"), 0) << Stderr();
  {
    engine::SqliteSettingsStore store(StorePath());
    store.SetInt("Gold", 1234567);
    store.SetString("NamePlayer", "<b>Zed</b>");
    ASSERT_TRUE(store.Flush());
  }
  // The temporary stream is destroyed at the end of this statement, which closes the file, so the
  // whole script is on disk before the game reads it.
  std::ofstream(Path("probe.txt")) << "0 wait scene index=1 within 10\n+0.5 probe GoldText\n+0 probe TextName\n";
  ASSERT_EQ(Run("second.jsonl", " --script " + Path("probe.txt")), 0) << Stderr();
  // A probe that left no record reads as an empty text from this map, so the comparisons below
  // fail instead of being skipped. The gold is expected with thousands separators, and the name
  // with its tags as plain characters.
  std::map<std::string, std::string> shown;
  for (const auto& record : TraceFile("second.jsonl"))
    if (record["kind"] == "probe") shown[record["name"].get<std::string>()] = record["text"].get<std::string>();
  EXPECT_EQ(shown["GoldText"], "1,234,567");
  EXPECT_EQ(shown["TextName"], "<b>Zed</b>");
}

// The player is probed just before the tap and again 0.3 after it, and the two heights are
// compared. The height is the second number of the recorded position.
TEST_F(GameStartTest, TappingJumpLiftsTheAvatar) {
  std::ofstream(Path("jump.txt")) << "0 wait scene index=1 within 10\n+0.1 tap BtnConfirmAvatar\n+1.4 probe Player\n+0 "
                                     "tap BtnJump\n+0.3 probe Player\n";
  ASSERT_EQ(Run("jump.jsonl", " --script " + Path("jump.txt")), 0) << Stderr();
  std::vector<double> heights;
  for (const auto& record : TraceFile("jump.jsonl"))
    if (record["kind"] == "probe") heights.push_back(record["position"][1].get<double>());
  // Both probes must have been recorded before heights[0] and heights[1] are read.
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_GT(heights[1], heights[0] + 0.3);
}
