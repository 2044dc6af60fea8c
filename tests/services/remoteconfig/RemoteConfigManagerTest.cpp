/*
 * Follows the remote settings from waking until they are ready, with and without a fetch from the
 * scripted service. The manager waits for analytics, then builds the typed defaults; with
 * isGetRemoteConfig set it goes on to fetch and lays the readable served values over them. The
 * flag isFetchSuccess marks the end of this set-up, even when the fetch failed or none was made.
 * Tests therefore script the data and the service first, run frames, and then read the values
 * through the getters.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "services/analytics/TrackingManager.h"
#include "support/EngineFixture.h"

namespace {

using ZorvGame::RemoteConfig::RemoteConfigData;
using ZorvGame::RemoteConfig::RemoteConfigEntry;
using ZorvGame::RemoteConfig::RemoteConfigManager;
using ZorvGame::RemoteConfig::RemoteConfigType;
using ZorvGame::RemoteConfig::RemoteConfigValue;
using ZorvGame::RemoteConfig::RemoteFetchStatus;
using ZorvGame::Tracking::TrackerType;
using ZorvGame::Tracking::TrackingManager;

RemoteConfigEntry Entry(const std::string& key, RemoteConfigType type, const std::string& defaultValue) {
  RemoteConfigEntry entry;
  entry.key = key;
  entry.type = type;
  entry.defaultValue = defaultValue;
  return entry;
}

// Analytics and the remote settings woken together, on a small list.
class RemoteConfigManagerTest : public enginetest::EngineTest {
 protected:
  RemoteConfigManagerTest() {
    // One entry for each kind that the getters read, so a test can also ask for a key with the
    // wrong getter.
    data.RemoteConfigList = {Entry("gap", RemoteConfigType::INT, "30"), Entry("banner", RemoteConfigType::BOOL, "true"),
                             Entry("host", RemoteConfigType::STRING, "play.google.com")};
  }
  // The log switch is static and would otherwise stay as this test left it.
  ~RemoteConfigManagerTest() override { engine::Log::SetEnabled(true); }

  // The batch ends when this returns, so the tracker types and the list are set before the
  // managers wake. Without analytics the manager stays in its first wait.
  RemoteConfigManager* Wake(bool withAnalytics = true) {
    engine::World::Batch batch(world());
    if (withAnalytics)
      world().CreateObject("TrackingManager")->AddComponent<TrackingManager>()->trackerTypes = {TrackerType::Firebase};
    auto* manager = world().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    manager->remoteConfigData = &data;
    return manager;
  }
  // Analytics answers its check, then the set-up sees it in the next frame.
  void UntilAnalyticsIsReady() { Frames(engine::Analytics::Current().dependencyCheckFrames + 2); }

  // The manager works on this object through its address, so a test can look at the built
  // dictionary and the entry texts directly.
  RemoteConfigData data;
};

TEST_F(RemoteConfigManagerTest, WithoutAFetchTheDefaultsAreReadyOnceAnalyticsIs) {
  RemoteConfigManager* manager = Wake();
  // One frame is too short for analytics to answer, so nothing is ready yet.
  Frame();
  EXPECT_FALSE(manager->isFetchSuccess);
  UntilAnalyticsIsReady();
  // True although no fetch took place: the flag says that values are ready, not that the service
  // was asked.
  EXPECT_TRUE(manager->isFetchSuccess);
  EXPECT_EQ(manager->FetchStatus(), RemoteFetchStatus::FetchFinish);
  EXPECT_EQ(manager->GetInt("gap"), 30);
  EXPECT_TRUE(manager->GetBool("banner"));
  EXPECT_EQ(manager->GetString("host"), "play.google.com");
  EXPECT_EQ(engine::RemoteConfig::Current().fetches(), 0);
}

TEST_F(RemoteConfigManagerTest, WithoutAnAnalyticsManagerItKeepsWaitingAndBuildsNothing) {
  RemoteConfigManager* manager = Wake(false);
  // No time-out ends the wait within these frames. The dictionary stays empty because even the
  // defaults are built only after analytics is ready.
  Frames(600);
  EXPECT_FALSE(manager->isFetchSuccess);
  EXPECT_EQ(manager->FetchStatus(), RemoteFetchStatus::NotFetch);
  EXPECT_TRUE(data.RemoteConfigDict.empty());
}

// A served value of the wrong kind keeps the default; the others replace theirs.
TEST_F(RemoteConfigManagerTest, AnsweredFetchTakesTheServedValuesItCanRead) {
  data.isGetRemoteConfig = true;
  engine::RemoteConfig& service = engine::RemoteConfig::Current();
  // The delay leaves a stretch in which the fetch is running and the defaults can already be read;
  // the answer arrives during the 70 frames below.
  service.delaySeconds = 1.0;
  service.served = {{"gap", " 45 "}, {"banner", "maybe"}, {"host", "store.example"}};
  RemoteConfigManager* manager = Wake();
  UntilAnalyticsIsReady();
  EXPECT_EQ(manager->FetchStatus(), RemoteFetchStatus::Fetching);
  EXPECT_EQ(manager->GetInt("gap"), 30);
  Frames(70);
  EXPECT_TRUE(manager->isFetchSuccess);
  EXPECT_EQ(manager->FetchStatus(), RemoteFetchStatus::FetchFinish);
  EXPECT_EQ(manager->GetInt("gap"), 45);
  // The blanks around the served 45 are trimmed, and the tidied text is written back to the entry
  // beside the typed value.
  EXPECT_EQ(data.RemoteConfigList[0].value, "45");
  EXPECT_TRUE(manager->GetBool("banner"));
  EXPECT_EQ(manager->GetString("host"), "store.example");
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::ElementsAre("FirebaseRemoteConfig: banner was served \"maybe\", no BOOL; it keeps its value"));
  // Other information lines may be logged too, so only the presence of these three is checked.
  EXPECT_THAT(log.Texts(engine::LogLevel::Info),
              ::testing::IsSupersetOf({"<color=cyan>gap = 45</color>", "<color=cyan>host = store.example</color>",
                                       "RemoteConfig Fetched True"}));
}

TEST_F(RemoteConfigManagerTest, AFailedFetchIsReadyWithTheDefaultsAndSaysSo) {
  data.isGetRemoteConfig = true;
  engine::RemoteConfig::Current().answer = engine::RemoteConfig::Answer::Failure;
  // The service holds 45 even though it fails, so reading 30 below shows that nothing is taken
  // from a failed answer.
  engine::RemoteConfig::Current().served = {{"gap", "45"}};
  RemoteConfigManager* manager = Wake();
  UntilAnalyticsIsReady();
  Frames(60);
  EXPECT_TRUE(manager->isFetchSuccess);
  EXPECT_EQ(manager->GetInt("gap"), 30);
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ::testing::Contains("RemoteConfig Fetched False"));
}

TEST_F(RemoteConfigManagerTest, AFetchThatNeverAnswersStaysFetching) {
  data.isGetRemoteConfig = true;
  engine::RemoteConfig::Current().answer = engine::RemoteConfig::Answer::Never;
  RemoteConfigManager* manager = Wake();
  // The fetch has no time-out within these 3600 frames, so code that waits for isFetchSuccess
  // would still be waiting.
  Frames(60 * 60);
  EXPECT_FALSE(manager->isFetchSuccess);
  EXPECT_EQ(manager->FetchStatus(), RemoteFetchStatus::Fetching);
  EXPECT_EQ(manager->GetInt("gap"), 30);  // the defaults can still be read
}

TEST_F(RemoteConfigManagerTest, AMissingOrOtherKindKeyAnswersTheNeutralValue) {
  RemoteConfigManager* manager = Wake();
  UntilAnalyticsIsReady();
  EXPECT_EQ(manager->GetString("nothing"), "");
  EXPECT_EQ(manager->GetInt("host"), 0);
  // The stored 30 is not turned into true: a getter answers only for its own kind.
  EXPECT_FALSE(manager->GetBool("gap"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ::testing::ElementsAre("REMOTE CONFIG : cannot find parameter : nothing"));
  // An unknown key is logged as an error, a key of another kind only as a warning. The two
  // warnings come from host read as a number and gap read as a BOOL.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(RemoteConfigManagerTest, NoListReadsAsAnEmptyOne) {
  RemoteConfigManager* manager = Wake();
  // Taken away before the first frame, so the set-up finds no list once analytics is ready. It
  // still finishes, and gap is then a missing key that reads as 0.
  manager->remoteConfigData = nullptr;
  UntilAnalyticsIsReady();
  EXPECT_TRUE(manager->isFetchSuccess);
  EXPECT_EQ(manager->GetInt("gap"), 0);
}

}  // namespace
