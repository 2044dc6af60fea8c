// The SQLite backend: what survives a reopen, what a flush writes, and what
// happens to files it cannot use.
#include <sqlite3.h>
#include <sys/mount.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/log/Trace.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/engine/store/FaultyVfs.h"
#include "tests/engine/store/SqlRows.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SqliteSettingsStore;
using ::testing::HasSubstr;

// Gives each test a database path in its own folder and a log capture that is in place before the
// first Open. Query reads the file over a second connection, so it sees what has been committed
// and not what a store still holds as pending.
class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  std::string path() const { return folder.File("settings.db"); }
  std::unique_ptr<SqliteSettingsStore> Open(SqliteSettingsStore::Options options = {}) {
    return std::make_unique<SqliteSettingsStore>(path(), options);
  }
  std::vector<std::string> Query(const std::string& sql) const { return storetest::SqlRows(path(), sql); }
  void WriteFile(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  // Lists the damaged files a store has renamed out of the way; rfind with position 0 matches only
  // at the start of the name.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) found.push_back(entry.path());
    return found;
  }

  enginetest::TempFolder folder;
  engine::LogCapture log;
};

TEST_F(SqliteSettingsStoreTest, FlushedValuesOfEveryKindSurviveAReopen) {
  // Minus zero equals zero and a NaN equals nothing, so these are compared by their bits after the
  // reopen. The last one is a negative NaN with extra low bits set. SQLite stores a bound NaN as
  // NULL, so a store that passed NaNs straight through would lose both of them.
  const float floats[] = {0.0f,
                          -0.0f,
                          1.5f,
                          0.1f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xffc01234u)};
  {
    auto store = Open();
    for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetString("", "empty key");
    store->SetString("Tiếng Việt", "giá trị 🎉");
    store->SetString("nul", std::string("a\0b", 3));
    store->SetString("big", std::string(100000, 'z'));
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i))), std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << i;
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_EQ(store->GetString("Tiếng Việt"), "giá trị 🎉");
  EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));
  EXPECT_EQ(store->GetString("big"), std::string(100000, 'z'));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(SqliteSettingsStoreTest, AKeyThatChangedKindReopensAsItsLastKind) {
  {
    auto store = Open();
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Flush());
    store->SetString("k", "text");
    ASSERT_TRUE(store->Flush());
    store->SetFloat("k", 2.5f);
    store->SetInt("j", 1);
    store->SetString("j", "last");
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_EQ(store->GetFloat("k"), 2.5f);
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("j"), "last");
  // Type and value have to change together, and j, given two kinds within one flush, keeps only
  // the later one.
  EXPECT_THAT(Query("SELECT key, type, value FROM settings ORDER BY key"),
              ::testing::ElementsAre("j|string|last", "k|float|2.5"));
}

TEST_F(SqliteSettingsStoreTest, WritesAreSeenAtOnceButLostWithoutAFlush) {
  {
    auto store = Open();
    store->SetInt("saved", 1);
    ASSERT_TRUE(store->Flush());
    // These three changes are still pending when the block ends. Closing drops them, so the
    // reopened store finds "saved" at its flushed 1, neither 2 nor deleted.
    store->SetInt("saved", 2);
    store->SetInt("unsaved", 3);
    store->DeleteKey("saved");
    EXPECT_FALSE(store->HasKey("saved"));
    EXPECT_EQ(store->GetInt("unsaved"), 3);
    // The process dies here: nothing flushes on the way out.
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("saved"), 1);
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteSettingsStoreTest, DeletesReachTheFileAtTheFlush) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("a");
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_THAT(Query("SELECT key FROM settings"), ::testing::ElementsAre("b"));
  {
    auto store = Open();
    // The delete and the insert travel in the same flush, and the delete has to be applied first
    // or c would go with the rest.
    store->DeleteAll();
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_THAT(Query("SELECT key, type, value FROM settings"), ::testing::ElementsAre("c|int|3"));
}

TEST_F(SqliteSettingsStoreTest, TheFileIsOneInspectableTableInWalMode) {
  auto store = Open();
  store->SetInt("Gold", 120);
  store->SetFloat("PlayTime", 0.5f);
  store->SetString("contacts_0", "Minh");
  ASSERT_TRUE(store->Flush());
  // A rowid table with a text primary key would also list an automatic index here; a single name
  // means the table is its own index.
  EXPECT_THAT(Query("SELECT name FROM sqlite_master"), ::testing::ElementsAre("settings"));
  // WAL mode is recorded in the file itself, so a new connection reports it as well.
  EXPECT_THAT(Query("PRAGMA journal_mode"), ::testing::ElementsAre("wal"));
  // Keys sort by their bytes, which puts capitals before small letters: PlayTime comes before
  // contacts_0.
  EXPECT_THAT(Query("SELECT key, type, typeof(value), value FROM settings ORDER BY key"),
              ::testing::ElementsAre("Gold|int|integer|120", "PlayTime|float|real|0.5", "contacts_0|string|text|Minh"));
  const auto sql = Query("SELECT sql FROM sqlite_master WHERE name = 'settings'");
  ASSERT_EQ(sql.size(), 1u);
  EXPECT_THAT(sql[0], HasSubstr("CHECK (type = 'int' OR type = 'float' OR type = 'string')"));
}

TEST_F(SqliteSettingsStoreTest, AFailedFlushSaysSoAndKeepsItsChangesForTheNext) {
  // A timeout of 0 makes the flush fail at once rather than wait for the lock.
  auto store = Open({.busyTimeoutMs = 0});
  store->SetInt("a", 1);
  store->SetString("b", "two");
  sqlite3* other = nullptr;
  sqlite3_open(path().c_str(), &other);
  // BEGIN IMMEDIATE takes the one write lock, which is enough to turn the flush away even though
  // nothing is written under it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(store->Flush());
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ::testing::ElementsAre("Settings store flush failed (database is locked); 2 changes are kept for the next flush"));
  EXPECT_EQ(store->PendingChanges(), 2u);
  EXPECT_EQ(store->GetInt("a"), 1);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->PendingChanges(), 0u);
  EXPECT_THAT(Query("SELECT key, value FROM settings ORDER BY key"), ::testing::ElementsAre("a|1", "b|two"));
}

// The parameter picks the damage: 0 is plain text, 1 a valid opening with nonsense after it, 2 one
// overwritten page among good ones.
class BrokenFileTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<int> {};

// A damaged page in the middle of an otherwise valid file.
void DamagePage(const std::string& path) {
  {
    SqliteSettingsStore store(path);
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.Flush());
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // Folds the log into the main file and empties it. SQLite looks for a page in the log first, so
  // rows still there would hide the damage done below.
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Opening for both input and output keeps the existing bytes; output alone would truncate the
  // file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // The write covers bytes 20580 to 23579. With the 8192-byte pages of a new store that lies
  // inside the third page alone, which runs from 16384 to 24575.
  file.seekp(4096 * 5 + 100);
  file << std::string(3000, '\x5a');
}

TEST_P(BrokenFileTest, ADamagedFileIsKeptAsideAndItsReadableRowsCarriedIntoAFreshOne) {
  const int which = GetParam();
  std::string original;
  if (which == 0) WriteFile("this is not a database at all, just some text that is long enough to matter");
  // The first 16 bytes are the marker every SQLite file begins with, its closing null included, so
  // it is the rest of the header that fails.
  if (which == 1) WriteFile(std::string("SQLite format 3\0", 16) + std::string(200, '\x01'));
  if (which == 2) DamagePage(path());
  {
    std::ifstream in(path(), std::ios::binary);
    original.assign(std::istreambuf_iterator<char>(in), {});
  }
  log.Clear();

  auto store = Open();
  ASSERT_TRUE(store->IsOpen());
  // Past the damaged page the table's rows are reached from its other end.
  const std::size_t carried = which == 2 ? store->Values().size() : 0;
  if (which == 2) {
    // A row takes a little over 100 bytes, so an 8192-byte page holds under 80 of the 2000 and
    // losing one leaves more than 1900.
    EXPECT_GT(carried, 1900u);
    EXPECT_EQ(store->GetString("key999"), std::string(100, 'v'));
  } else {
    EXPECT_TRUE(store->Values().empty());
  }
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Settings store " + path() + " is damaged ("));
  EXPECT_THAT(errors[0], HasSubstr("moved it to " + store->MovedAsideTo() + " and carried its " +
                                   std::to_string(carried) + " readable rows into a fresh store"));

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].string(), store->MovedAsideTo());
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original) << "the broken file is kept as it was";

  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Flush());
  // Without the reset, Open would run before the assignment destroys the old store, and both would
  // have the file open together.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("fresh"), 1);
  EXPECT_EQ(store->Values().size(), carried + 1);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// Indexed by the parameter, so the names must stay in the order in which the test tells 0, 1 and 2
// apart.
std::string BrokenFileName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Garbage", "TruncatedHeader", "DamagedPage"};
  return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, ::testing::Values(0, 1, 2), BrokenFileName);

TEST_F(SqliteSettingsStoreTest, ARowThatDoesNotHoldItsTypeReadsAsAbsentWithAWarning) {
  {
    auto store = Open();
    store->SetInt("good", 1);
    ASSERT_TRUE(store->Flush());
  }
  // The table checks the name in the type column but not the value against it, so SQLite takes
  // both rows. 4294967296 is 2^32: cut to 32 bits it would pass for 0.
  Query("INSERT INTO settings VALUES('hand edited', 'int', 'abc'), ('too big', 'int', 4294967296)");
  auto store = Open();
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_FALSE(store->HasKey("hand edited"));
  EXPECT_FALSE(store->HasKey("too big"));
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ::testing::UnorderedElementsAre("Settings store: the stored value of 'hand edited' is not a valid int; it reads as absent",
                                              "Settings store: the stored value of 'too big' is not a valid int; it reads as absent"));
}

TEST_F(SqliteSettingsStoreTest, AFlushTracesEveryKeyItWritesAndShortensLongValues) {
  std::vector<nlohmann::ordered_json> records;
  // The writer is shared by the whole program and refers to records, a local, so it is cleared
  // before the test ends.
  engine::Trace::SetWriter([&](std::string_view kind, const nlohmann::ordered_json& fields) {
    if (kind == "store") records.push_back(fields);
  });
  auto store = Open();
  store->SetInt("Gold", 5);
  store->SetFloat("PlayTime", 1.5f);
  // 199 letters and two of é make 201 characters but 203 bytes. The trace keeps the first 200
  // characters, so one é stays whole, and length gives the 201 of the full value.
  store->SetString("long", std::string(199, 'a') + "éé");
  store->SetString("gone", "x");
  store->DeleteKey("gone");
  ASSERT_TRUE(store->Flush());
  // With nothing pending the second flush adds no records. Nor does the key that was set and
  // deleted before the first, which leaves three.
  ASSERT_TRUE(store->Flush());
  engine::Trace::SetWriter(nullptr);

  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].dump(), R"({"key":"Gold","type":"int","value":5})");
  EXPECT_EQ(records[1].dump(), R"({"key":"PlayTime","type":"float","value":1.5})");
  EXPECT_EQ(records[2]["value"], std::string(199, 'a') + "é");
  EXPECT_EQ(records[2]["length"], 201);
}

}  // namespace

namespace {

TEST_F(SqliteSettingsStoreTest, AFileAnotherProgramHoldsIsLeftAloneAndNothingIsSaved) {
  {
    auto store = Open();
    store->SetInt("Gold", 10);
    ASSERT_TRUE(store->Flush());
  }
  sqlite3* holder = nullptr;
  sqlite3_open(path().c_str(), &holder);
  // In WAL mode BEGIN EXCLUSIVE still lets others read; the exclusive locking mode is what shuts
  // them out. The update stays uncommitted and is rolled back below.
  sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET value = 11;", nullptr, nullptr, nullptr);
  log.Clear();

  auto store = Open({.busyTimeoutMs = 0});
  EXPECT_FALSE(store->IsOpen());
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ::testing::ElementsAre("Settings store " + path() + " is in use by another program (database is locked); progress is kept in memory only"));
  store->SetInt("Gold", 12);
  EXPECT_FALSE(store->Flush());
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // 10 shows that neither the holder's 11 nor the 12 set in memory got into the file.
  EXPECT_EQ(Open()->GetInt("Gold"), 10);
}

}  // namespace

namespace {

using storetest::FaultyVfs;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sound save, closed cleanly: no log or index file beside it.
void WriteSoundSave(const std::string& path) {
  // The store closes at the end of the function. SQLite folds the log in when the last connection
  // closes, so the main file alone then holds the save.
  SqliteSettingsStore store(path);
  store.SetInt("Gold", 120);
  store.SetString("PlayerName", "Minh");
  ASSERT_TRUE(store.Flush());
}

// What is wrong around a sound file, made so by the case.
struct EnvironmentCase {
  const char* name;
  // Runs after the save is written and before the store under test opens. The lambdas capture
  // nothing, so they convert to this pointer; what they need comes in as arguments.
  void (*arrange)(const std::string& path, FaultyVfs& vfs);
};

class EnvironmentFaultTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<EnvironmentCase> {
 protected:
  FaultyVfs vfs;
};

TEST_P(EnvironmentFaultTest, ASoundFileIsLeftAsItIsAndTheStoreRunsInMemory) {
  WriteSoundSave(path());
  const std::string saved = Bytes(path());
  GetParam().arrange(path(), vfs);
  log.Clear();

  auto store = Open({.vfs = FaultyVfs::Name()});
  EXPECT_FALSE(store->IsOpen());
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_TRUE(store->MovedAsideTo().empty());
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Settings store " + path() + " cannot be used ("));
  EXPECT_THAT(errors[0], HasSubstr("); the file is left as it is and progress is kept in memory only"));
  // Setting still works in memory, but the flush has to report failure, or the caller would
  // believe 121 was saved.
  store->SetInt("Gold", 121);
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(store->LastFlushFailed());
  // Closing comes before the comparison, so anything it wrote to the file would show too.
  store.reset();

  EXPECT_EQ(Bytes(path()), saved);
  vfs.Heal();
  // Clears the folder one case put in the log's place; remove_all is no error when nothing is
  // there.
  fs::remove_all(path() + "-wal");
  EXPECT_EQ(Open()->GetInt("Gold"), 120);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EnvironmentFaultTest,
    ::testing::Values(EnvironmentCase{"DiskFull", [](const std::string&, FaultyVfs& vfs) { vfs.diskFull = true; }},
                      EnvironmentCase{"LogCannotBeOpened",
                                      [](const std::string&, FaultyVfs& vfs) { vfs.refuseOpenEnding = "-wal"; }},
                      EnvironmentCase{"LogIsAFolder", [](const std::string& path,
                                                         FaultyVfs&) { fs::create_directory(path + "-wal"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A real full disk: a small tmpfs filled to its last byte.
class FullDiskTest : public ::testing::Test {
 protected:
  // Mounting needs rights the test may not have, and without them it is skipped. mounted is set
  // last, so TearDown unmounts only what was really mounted.
  void SetUp() override {
    fs::create_directories(mountPoint.path() / "disk");
    const std::string disk = (mountPoint.path() / "disk").string();
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted = disk;
  }
  void TearDown() override {
    if (!mounted.empty()) ::umount(mounted.c_str());
  }
  // Writes 4096-byte blocks and flushes each, so the stream learns of the full disk from the
  // system and the loop ends at the next write.
  void FillDisk() const {
    std::ofstream filler(mounted + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }

  enginetest::TempFolder mountPoint;
  std::string mounted;
  engine::LogCapture log;
};

TEST_F(FullDiskTest, ASoundSaveOnAFullDiskIsLeftAsItIs) {
  const std::string path = mounted + "/settings.db";
  WriteSoundSave(path);
  const std::string saved = Bytes(path);
  FillDisk();
  log.Clear();

  {
    // The block closes the store before the bytes are compared and before the filler is removed.
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_THAT(log.Texts(LogLevel::Error), ::testing::ElementsAre(HasSubstr("; the file is left as it is and "
                                                                             "progress is kept in memory only")));
  }
  EXPECT_EQ(Bytes(path), saved);
  fs::remove(mounted + "/filler");
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("Gold"), 120);
}

}  // namespace

namespace {

// The game switches the log's console output off once its analytics start.
class ConsoleOffTest : public SqliteSettingsStoreTest {
 protected:
  // The sink is already swapped here, because members are initialized before the constructor's
  // body runs.
  ConsoleOffTest() { engine::Log::SetEnabled(false); }
  ~ConsoleOffTest() override {
    // Puts the shared log back for later tests. The sink has to go before the members do, as it
    // writes into console through this.
    engine::Log::SetEnabled(true);
    engine::Log::SetOutput(std::move(standardError));
  }

  std::vector<std::string> console;
  // SetOutput returns the sink it replaces, kept here to be put back. console is declared first so
  // that it exists by the time a message can arrive.
  engine::Log::Sink standardError =
      engine::Log::SetOutput([this](LogLevel, std::string_view text) { console.emplace_back(text); });
  storetest::FaultyVfs vfs;
};

TEST_F(ConsoleOffTest, AFlushOnAFullDiskIsSaidOnTheConsoleAndItsChangesLandAtTheNextFlush) {
  auto store = Open({.vfs = storetest::FaultyVfs::Name()});
  store->SetInt("Gold", 1);
  ASSERT_TRUE(store->Flush());
  vfs.diskFull = true;
  store->SetInt("Gold", 2);
  store->SetString("PlayerName", "Minh");

  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(store->LastFlushFailed());
  // The message has to arrive although the constructor called SetEnabled(false).
  EXPECT_THAT(console, ::testing::ElementsAre("Settings store flush failed (database or disk is "
                                              "full); 2 changes are kept for the next flush"));
  vfs.Heal();
  // No setter is called again: the two kept changes are what this flush writes.
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->LastFlushFailed());
  EXPECT_THAT(Query("SELECT key, value FROM settings ORDER BY key"),
              ::testing::ElementsAre("Gold|2", "PlayerName|Minh"));
}

TEST_F(ConsoleOffTest, AFlushWaitsAtMostATenthOfASecondForALockAnotherProgramHolds) {
  auto store = Open({.vfs = storetest::FaultyVfs::Name()});
  store->SetInt("Gold", 7);
  sqlite3* other = nullptr;
  sqlite3_open(path().c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(store->Flush());
  // The wait is read from the vfs instead of a clock, so a slow machine does not upset it. More
  // than 0 means the flush did wait for the lock; 100,000 microseconds is a tenth of a second.
  EXPECT_GT(vfs.sleptMicroseconds, 0);
  EXPECT_LE(vfs.sleptMicroseconds, 100'000);
  EXPECT_THAT(console,
              ::testing::ElementsAre(HasSubstr("(database is locked); 1 changes are kept for the next flush")));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  EXPECT_THAT(Query("SELECT key, value FROM settings"), ::testing::ElementsAre("Gold|7"));
}

}  // namespace

namespace {

// The floor a durable commit costs is one sync of the log, and a flush of many
// keys pays no more; only folding the log back into the file, once in some
// hundreds of flushes, syncs again.
TEST_F(SqliteSettingsStoreTest, AFlushSyncsOnce) {
  storetest::FaultyVfs vfs;
  auto store = Open({.vfs = storetest::FaultyVfs::Name()});
  std::map<int, int> flushesBySyncs;
  for (int round = 1; round <= 600; ++round) {
    // The round is the value, so all 200 keys change every time and no flush is empty.
    for (int k = 0; k < 200; ++k) store->SetInt("Unlock_Item_" + std::to_string(k), round);
    const int before = vfs.syncs;
    ASSERT_TRUE(store->Flush());
    ++flushesBySyncs[vfs.syncs - before];
  }
  // Of the 600 flushes at most 6 may take another number of syncs, which leaves room for those
  // that fold the log back. A flush with 0 syncs would have reported a commit before it was on the
  // disk.
  EXPECT_GE(flushesBySyncs[1], 594) << ::testing::PrintToString(flushesBySyncs);
  EXPECT_EQ(flushesBySyncs[0], 0);
}

TEST_F(SqliteSettingsStoreTest, ASaveOfValuesTheStoreHoldsWritesOnlyTheOnesThatChanged) {
  storetest::FaultyVfs vfs;
  auto store = Open({.vfs = storetest::FaultyVfs::Name()});
  store->SetInt("Gold", 5);
  store->SetFloat("Zero", 0.0f);
  store->SetString("PlayerName", "Minh");
  ASSERT_TRUE(store->Flush());
  store->SetInt("Gold", 5);
  store->SetString("PlayerName", "Minh");
  EXPECT_EQ(store->PendingChanges(), 0u);
  const int before = vfs.syncs;
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(vfs.syncs, before) << "a flush with nothing changed touches no file";
  store->SetInt("Gold", 6);
  // 0.0f == -0.0f is true, so the store has to compare bits to see this change. The second call
  // then finds the same bits already there; with Gold that makes 2 keys pending.
  store->SetFloat("Zero", -0.0f);
  store->SetFloat("Zero", -0.0f);
  EXPECT_EQ(store->PendingChanges(), 2u);
  ASSERT_TRUE(store->Flush());
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("Gold"), 6);
  EXPECT_EQ(store->GetString("PlayerName"), "Minh");
  EXPECT_TRUE(std::signbit(store->GetFloat("Zero", 1.0f)));
}

}  // namespace

namespace {

struct ChangeCase {
  const char* name;
  // "set KEY VALUE", "delete KEY", "delete-all" or "flush", one after another.
  std::vector<std::string> steps;
  std::size_t pending;            // changes before the last flush: one a key, and one for a delete-all
  std::vector<std::string> rows;  // "key|type|value" by key, after it
};

void RunStep(SqliteSettingsStore& store, const std::string& step) {
  std::istringstream words(step);
  std::string verb, key, value;
  // Splits on spaces, so keys and values cannot hold any, and they stay empty when the step has
  // fewer words. A verb other than a set or a delete is taken as a flush.
  words >> verb >> key >> value;
  if (verb == "set") store.SetString(key, value);
  else if (verb == "delete") store.DeleteKey(key);
  else if (verb == "delete-all") store.DeleteAll();
  else ASSERT_TRUE(store.Flush()) << step;
}

// Sets and deletes of the same keys between flushes, each case from a file
// holding a=old: the file ends as the last of them left each key, and a reopen
// reads it so.
TEST_F(SqliteSettingsStoreTest, TheLastChangeOfEveryKeyIsWhatTheFileKeeps) {
  // Pending counts keys, not calls. In "all deleted, then set" b falls under the delete-all, while
  // c still counts once though it was set and deleted again, so delete-all, c and d make 3. In the
  // last case a is already marked deleted, so setting its old value is a change and not a repeat.
  const std::vector<ChangeCase> cases = {
      {"set twice", {"set a 1", "set a 2"}, 1, {"a|string|2"}},
      {"set then deleted", {"set b 1", "delete b"}, 1, {"a|string|old"}},
      {"deleted then set", {"delete a", "set a 2"}, 1, {"a|string|2"}},
      {"deleted, set, deleted", {"delete a", "set a 2", "delete a"}, 1, {}},
      {"a deleted key's place taken by another",
       {"set b 1", "delete b", "set c 3", "delete a", "set d 4"},
       4,
       {"c|string|3", "d|string|4"}},
      {"deleted across a flush, then set", {"delete a", "flush", "set a 5"}, 1, {"a|string|5"}},
      {"all deleted, then set", {"set b 1", "delete-all", "set c 3", "delete c", "set d 4"}, 3, {"d|string|4"}},
      {"unchanged value after a delete", {"delete a", "set a old"}, 1, {"a|string|old"}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path());
    fs::remove(path() + "-wal");
    {
      auto store = Open();
      store->SetString("a", "old");
      ASSERT_TRUE(store->Flush());
      for (const std::string& step : c.steps) RunStep(*store, step);
      EXPECT_EQ(store->PendingChanges(), c.pending);
      ASSERT_TRUE(store->Flush());
      EXPECT_EQ(store->PendingChanges(), 0u);
      EXPECT_EQ(Query("SELECT key, type, value FROM settings ORDER BY key"), c.rows);
    }
    const auto reopen = Open();
    std::vector<std::string> reopened;
    for (const auto& [key, value] : reopen->Values())
      reopened.push_back(key + "|string|" + std::get<std::string>(value));
    // The vectors compare in order, so Values has to yield its keys sorted as the query did.
    EXPECT_EQ(reopened, c.rows);
  }
}

TEST_F(SqliteSettingsStoreTest, AFlushTracesItsKeysInKeyOrderWhateverOrderTheyWereSetIn) {
  std::vector<std::string> keys;
  engine::Trace::SetWriter([&](std::string_view kind, const nlohmann::ordered_json& fields) {
    if (kind == "store") keys.push_back(fields["key"]);
  });
  auto store = Open();
  std::vector<std::string> expected;
  // Starting at 100 keeps every number three digits long, Unlock_100 to Unlock_139, so text order
  // is number order.
  for (int i = 0; i < 40; ++i) expected.push_back("Unlock_" + std::to_string(100 + i));
  // Set from last to first, so a flush that kept the order of the calls would trace the list
  // backwards.
  for (auto key = expected.rbegin(); key != expected.rend(); ++key) store->SetInt(*key, 1);
  ASSERT_TRUE(store->Flush());
  engine::Trace::SetWriter(nullptr);
  EXPECT_EQ(keys, expected);
}

// A file of another page size: every row in it as before, one made by
// another program on the move as well.
void WriteFileOfPageSize(const std::string& path, int pageSize) {
  fs::remove(path);
  fs::remove(path + "-wal");
  // SqlRows does not create files, so an empty one is put there first; SQLite takes it as a new
  // database.
  std::ofstream(path, std::ios::binary).flush();
  // The page size has to come before WAL, as it cannot change once that mode is on. The rows are
  // 300 keys valued 0 to 299 and Gold at 7: 301 rows with the sum 44850 + 7 = 44857.
  storetest::SqlRows(path, "PRAGMA page_size=" + std::to_string(pageSize) +
                               "; PRAGMA journal_mode=WAL; CREATE TABLE settings("
                               "key TEXT PRIMARY KEY NOT NULL, "
                               "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
                               "value NOT NULL) WITHOUT ROWID; "
                               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                               "INSERT INTO settings SELECT 'Unlock_Item_' || i, 'int', i FROM n; "
                               "INSERT INTO settings VALUES ('Gold', 'int', 7)");
}

TEST_F(SqliteSettingsStoreTest, AFileOfAnotherPageSizeMovesToTheStoresOnceWithEveryRow) {
  for (const int pageSize : {1024, 4096, 8192, 16384}) {
    SCOPED_TRACE(pageSize);
    WriteFileOfPageSize(path(), pageSize);
    {
      auto store = Open();
      EXPECT_TRUE(store->MovedAsideTo().empty());
      EXPECT_EQ(store->GetInt("Gold"), 7);
      store->SetInt("Gold", 8);
      ASSERT_TRUE(store->Flush());
    }
    EXPECT_EQ(Query("PRAGMA page_size"), std::vector<std::string>{"8192"});
    EXPECT_EQ(Query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The sum is 44857 as written, plus 1 for Gold going from 7 to 8.
    EXPECT_EQ(Query("SELECT count(*), sum(value) FROM settings"), std::vector<std::string>{"301|44858"});
    EXPECT_EQ(Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
  fs::remove(path());
  Open()->Flush();
  EXPECT_EQ(Query("PRAGMA page_size"), std::vector<std::string>{"8192"}) << "a new file";
}

// The disk fills at every point of the move in turn: each time the file is
// left whole with every row, and the next start moves it.
TEST_F(SqliteSettingsStoreTest, APageSizeMoveCutShortByAFullDiskLosesNoRow) {
  storetest::FaultyVfs vfs;
  const std::string earlier = folder.File("earlier.db");
  WriteFileOfPageSize(earlier, 4096);
  const auto rows = storetest::SqlRows(earlier, "SELECT key, type, value FROM settings ORDER BY key");
  // Copying the one file is enough: SqlRows closed the only connection, which folded the log into
  // it.
  fs::copy_file(earlier, path());
  // A trial run on a healthy disk to learn how many writes there are. The store is a temporary, so
  // its closing is counted as well.
  Open({.vfs = storetest::FaultyVfs::Name()});
  const int moveWrites = vfs.writes;
  ASSERT_GT(moveWrites, 0);
  // Spreads some 40 or more tries over the run, or takes every point when there are fewer than 80:
  // 200 writes give a step of 5, 30 writes a step of 1.
  for (int full = 0; full < moveWrites; full += std::max(1, moveWrites / 40)) {
    SCOPED_TRACE(full);
    fs::remove(path());
    fs::copy_file(earlier, path());
    vfs.writes = 0;
    vfs.fullAfterWrites = full;
    Open({.vfs = storetest::FaultyVfs::Name()});
    vfs.Heal();
    // Checked through plain SQLite before a store opens the file again, so what is judged is the
    // state the interrupted move left.
    ASSERT_EQ(Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    ASSERT_EQ(Query("SELECT key, type, value FROM settings ORDER BY key"), rows);
    EXPECT_EQ(Open()->Values().size(), rows.size());
    EXPECT_EQ(Query("PRAGMA page_size"), std::vector<std::string>{"8192"});
  }
}

TEST_F(SqliteSettingsStoreTest, AFileAnotherProgramIsReadingKeepsItsPagesUntilTheNextStart) {
  WriteFileOfPageSize(path(), 4096);
  sqlite3* other = nullptr;
  sqlite3_open(path().c_str(), &other);
  // BEGIN alone takes no lock; the SELECT starts a read that stays open until the COMMIT, and the
  // move cannot be made while it lasts.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("Gold"), 7);
    store->SetInt("Gold", 8);
    // In WAL mode a writer does not need the readers gone, so saving works even while the move has
    // to wait.
    EXPECT_TRUE(store->Flush());
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Query("PRAGMA page_size"), std::vector<std::string>{"4096"});
  EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'Gold'"), std::vector<std::string>{"8"});
  // This temporary store opens, moves the file and closes, so the query after it sees the new page
  // size.
  EXPECT_EQ(Open()->GetInt("Gold"), 8);
  EXPECT_EQ(Query("PRAGMA page_size"), std::vector<std::string>{"8192"});
  EXPECT_EQ(Query("SELECT count(*), sum(value) FROM settings"), std::vector<std::string>{"301|44858"});
}

}  // namespace
