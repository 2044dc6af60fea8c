// A file proved damaged keeps every row that can still be read: the rows go
// into a fresh file that takes its place, and the damaged file is kept aside.
#include <sqlite3.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/engine/store/SqlRows.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogLevel;
using engine::SqliteSettingsStore;
using ::testing::HasSubstr;

// Runs SQL on the file as another program would, constraints unchecked.
void Exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, ("PRAGMA ignore_check_constraints=ON;" + sql).c_str(), nullptr, nullptr, &error);
  // The error stays null when all statements succeed. It is streamed only when the check fails,
  // when it is not null.
  EXPECT_EQ(error, nullptr) << error;
  // SQLite allocated the message, so SQLite's own function frees it; null is allowed.
  sqlite3_free(error);
  sqlite3_close(db);
}

// -1 where the file has no settings table to count.
int CountRows(const std::string& path) {
  const auto rows = storetest::SqlRows(path, "SELECT count(*) FROM settings");
  // A count gives one row even for an empty table, so no row at all means the query itself failed.
  return rows.empty() ? -1 : std::stoi(rows.front());
}

class SettingsSalvageTest : public ::testing::Test {
 protected:
  // Each test has its own folder, so the file does not exist until the test writes it.
  std::string path() const { return folder.File("settings.db"); }
  // A save of 52 good rows, Gold among them.
  void WriteGoodRows() const {
    // The store is closed when this function returns, so the tests can then change the file from
    // outside.
    SqliteSettingsStore store(path());
    store.SetInt("Gold", 4200);
    store.SetFloat("PlayTime", 12.5f);
    // These 50 rows with Gold and PlayTime make the 52 that the tests count on.
    for (int i = 0; i < 50; ++i) store.SetString("contacts_" + std::to_string(i), "Friend " + std::to_string(i));
    ASSERT_TRUE(store.Flush());
  }
  void ExpectGoodRows(const SqliteSettingsStore& store) const {
    EXPECT_EQ(store.GetInt("Gold"), 4200);
    // 12.5 is exact as a float, so it can be compared directly after the round trip.
    EXPECT_EQ(store.GetFloat("PlayTime"), 12.5f);
    for (int i = 0; i < 50; ++i)
      EXPECT_EQ(store.GetString("contacts_" + std::to_string(i)), "Friend " + std::to_string(i));
  }

  enginetest::TempFolder folder;
  engine::LogCapture log;
};

TEST_F(SettingsSalvageTest, ARowThatBreaksTheTablesCheckIsDroppedAndEveryOtherRowIsKept) {
  WriteGoodRows();
  // Row 53 has a type the table's check does not allow. The integrity check reports this at the
  // next opening.
  Exec(path(), "INSERT INTO settings VALUES('Gem', 'i~t', 7)");
  // Drops what the log holds so far, since the lists below must match exactly.
  log.Clear();

  SqliteSettingsStore store(path());
  ASSERT_TRUE(store.IsOpen());
  // A path here is the sign that the file was judged damaged and replaced.
  EXPECT_FALSE(store.MovedAsideTo().empty());
  ExpectGoodRows(store);
  EXPECT_FALSE(store.HasKey("Gem"));
  EXPECT_EQ(store.Values().size(), 52u);
  // Exactly one warning, so no good row may be reported as lost.
  EXPECT_THAT(
      log.Texts(LogLevel::Warning),
      ::testing::ElementsAre(
          "Settings store: the damaged file's row 'Gem' cannot be read; it is not carried into the fresh store"));
  // The one error has to give the reason, the place of the old file and the number of rows saved.
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ::testing::ElementsAre(
                  HasSubstr("is damaged (integrity check: CHECK constraint failed in settings); moved it to " +
                            store.MovedAsideTo() + " and carried its 52 readable rows into a fresh store")));
  // 53 is the 52 good rows and the bad one: the rows are copied out and not moved.
  EXPECT_EQ(CountRows(store.MovedAsideTo()), 53) << "the damaged file is kept whole";
  EXPECT_EQ(CountRows(path()), 52);
}

// This check allows the same three types but is worded with IN. A difference in wording alone must
// not cause a rebuild, so nothing is moved and nothing is logged.
TEST_F(SettingsSalvageTest, AFileWithTheEarlierTextOfTheTablesCheckIsTheStoresOwn) {
  Exec(path(),
       "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
       "('int','float','string')), "
       "value NOT NULL) WITHOUT ROWID;"
       "INSERT INTO settings VALUES('Gold', 'int', 4200)");
  SqliteSettingsStore store(path());
  EXPECT_EQ(store.GetInt("Gold"), 4200);
  EXPECT_TRUE(store.MovedAsideTo().empty());
  EXPECT_TRUE(log.Lines().empty());
}

// Tables of another shape than the store's, each holding Gold 4200 at the end.
struct ShapeCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* sql;
};

class OtherShapeTest : public SettingsSalvageTest, public ::testing::WithParamInterface<ShapeCase> {};

// Runs once per shape: the first opening rebuilds the table, a save goes into it, and a second
// opening must find nothing left to repair.
TEST_P(OtherShapeTest, IsRebuiltWithItsNewestRowsAndSavesNoCopies) {
  Exec(path(), GetParam().sql);
  log.Clear();
  {
    // The inner block closes this store before the file is counted and opened again.
    SqliteSettingsStore store(path());
    ASSERT_TRUE(store.IsOpen());
    // Where the table has no primary key, Gold appears as 100 and then as 4200, and the later row
    // must win. Without a type column, the kind has to come from the value itself.
    EXPECT_EQ(store.GetInt("Gold"), 4200);
    EXPECT_EQ(store.GetString("PlayerName"), "Minh");
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ::testing::ElementsAre(HasSubstr("(the settings table has another shape)")));
    store.SetInt("Gold", 4300);
    ASSERT_TRUE(store.Flush());
    // The second flush has nothing new to save and must not add rows.
    ASSERT_TRUE(store.Flush());
  }
  // Gold and PlayerName: the new value 4300 replaced the old row instead of standing beside it.
  EXPECT_EQ(CountRows(path()), 2);
  log.Clear();
  SqliteSettingsStore again(path());
  EXPECT_EQ(again.GetInt("Gold"), 4300);
  // No second move shows that the rebuilt file now has the store's own shape.
  EXPECT_TRUE(again.MovedAsideTo().empty());
  EXPECT_TRUE(log.Lines().empty());
}

// The shapes lack the key constraint, lack a column or have one too many. The last argument names
// each run after its shape, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Shapes, OtherShapeTest,
                         ::testing::Values(ShapeCase{"NoPrimaryKey",
                                                     "CREATE TABLE settings(key TEXT, type TEXT, value);"
                                                     "INSERT INTO settings VALUES('Gold', 'int', 100), "
                                                     "('PlayerName', 'string', 'Minh'),"
                                                     "('Gold', 'int', 4200)"},
                                           ShapeCase{"NoTypeColumn",
                                                     "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                                                     "INSERT INTO settings VALUES('Gold', 4200), ('PlayerName', "
                                                     "'Minh')"},
                                           ShapeCase{"ExtraColumn",
                                                     "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, "
                                                     "value, changed INTEGER);"
                                                     "INSERT INTO settings VALUES('Gold', 'int', 4200, 1), "
                                                     "('PlayerName', 'string', 'Minh', 2)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
