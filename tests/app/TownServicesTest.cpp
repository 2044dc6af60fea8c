// The app's settings store, device options and service records.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/town/ServiceRecordWriter.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Most tests here run the game in a scratch folder and judge it by its exit code, its stderr and
// what it leaves under the data folder. The last one instead drives an engine in the test's own
// process and compares the record files line for line.
class TownServicesTest : public enginetest::TownRun {
 protected:
  fs::path Data() const { return folder.path() / "data"; }
};

TEST_F(TownServicesTest, ARunKeepsItsSettingsInTheDataFolder) {
  ASSERT_EQ(Run("--headless --fast --seconds 2"), 0) << Stderr();
  EXPECT_TRUE(fs::exists(Data() / "settings.db"));
  engine::SqliteSettingsStore store((Data() / "settings.db").string());
  EXPECT_TRUE(store.IsOpen());
  EXPECT_TRUE(store.MovedAsideTo().empty());
}

TEST_F(TownServicesTest, ABrokenStoreIsMovedAsideAndTheGameStartsFresh) {
  fs::create_directories(Data());
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // game starts.
  std::ofstream(Data() / "settings.db") << "not a database";
  ASSERT_EQ(Run("--headless --fast --seconds 2"), 0) << Stderr();
  EXPECT_THAT(Stderr(), HasSubstr("is damaged (file is not a database); moved it to"));
  std::vector<std::string> aside;
  // Only the prefix of the new name is fixed. Collecting contents lets one comparison prove that
  // exactly one file was set aside and that its bytes were kept.
  for (const auto& entry : fs::directory_iterator(Data()))
    if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) aside.push_back(Read(entry.path()));
  EXPECT_EQ(aside, std::vector<std::string>{"not a database"});
  EXPECT_TRUE(engine::SqliteSettingsStore((Data() / "settings.db").string()).MovedAsideTo().empty());
}

TEST_F(TownServicesTest, ARunWhoseLastSaveFailedSaysSoAndExitsOne) {
  // SQLite keeps its write-ahead log under this name, so a directory there makes the store fail to
  // open while leaving settings.db itself alone.
  fs::create_directories(Data() / "settings.db-wal");
  ASSERT_EQ(Run("--headless --fast --seconds 2"), 1) << Stderr();
  EXPECT_THAT(Stderr(), HasSubstr("; the file is left as it is and progress is kept in memory only"));
  EXPECT_THAT(Stderr(), HasSubstr("is not open; "));
  // Removing the obstacle is enough for the next run to exit 0, so the failure leaves nothing
  // lasting behind.
  fs::remove(Data() / "settings.db-wal");
  EXPECT_EQ(Run("--headless --fast --seconds 2"), 0) << Stderr();
}

TEST_F(TownServicesTest, DeviceOptionsAreCheckedBeforeTheRun) {
  EXPECT_EQ(Run("--headless --fast --seconds 1 --device network=none --device density=2.625"), 0) << Stderr();
  // A bad option value exits with 2, distinct from the 1 of a failed save.
  EXPECT_EQ(Run("--headless --fast --seconds 1 --device density=wide"), 2);
  EXPECT_THAT(Stderr(), HasSubstr("density is a number above 0, not 'wide'"));
}

TEST_F(TownServicesTest, AnalyticsAndAttributionRecordsAreWrittenAsJsonLines) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  ServiceRecordWriter writer;
  ASSERT_TRUE(writer.Open(folder.path().string(), engine));
  engine.System<engine::Analytics>().LogEvent("equip_balo", {{"balo_type", std::string("Wings")}});
  engine.System<engine::Analytics>().SetUserProperty("is_developer", "false");
  // 0.125 is exact in binary, so the expected text needs no rounding.
  engine.System<engine::Attribution>().TrackAdRevenue({"AppLovin", "USD", 0.125, "u", "AppLovin", "Interstitial"});
  // The writer is still alive here, so records must reach the file without waiting for its
  // destructor.
  EXPECT_EQ(Read(folder.path() / "analytics.jsonl"),
            "{\"type\":\"event\",\"name\":\"equip_balo\",\"params\":[[\"balo_type\",\"Wings\"]]}\n"
            "{\"type\":\"user_property\",\"name\":\"is_developer\",\"value\":\"false\"}\n");
  EXPECT_EQ(Read(folder.path() / "attribution.jsonl"),
            "{\"source\":\"AppLovin\",\"currency\":\"USD\",\"revenue\":0.125,\"ad_unit\":\"u\",\"network\":\"AppLovin\","
            "\"placement\":\"Interstitial\"}\n");
}

}  // namespace
