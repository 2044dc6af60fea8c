/*
 * Runs the in-app review flow on a scripted review service and checks when it falls back to the
 * store page. A test first sets whether requests and launches succeed; Start then brings up
 * analytics and the remote settings, and after them the review manager, which requests a review as
 * it starts. RateAndReview launches what was prepared, and a failed flow opens the page at most
 * once per rating. Results are read from the service's counters, the opened addresses and the log.
 */
#include "services/rating/AppReviewManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/StoreReview.h"
#include "engine/services/UrlOpener.h"
#include "services/analytics/TrackingManager.h"
#include "services/rating/StoreAddress.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "support/EngineFixture.h"

namespace {

using ZorvGame::RemoteConfig::RemoteConfigManager;

struct ReviewCase {
  // Also becomes the suffix of the test's name, so it must be unique in the suite and made of
  // letters and digits.
  const char* name;
  bool requestSucceeds;
  bool launchSucceeds;
  std::string host;
  std::vector<std::string> opened;
  int requests;  // the one at start included
  int launches;
  // Counts only warnings logged from the rating on, as the log is cleared after the start.
  int warnings;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReviewCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReviewCase& c, std::ostream* out) { *out << c.name; }

// The review manager started beside the remote settings, whose store host is the case's.
class AppReviewManagerTest : public enginetest::EngineTest, public ::testing::WithParamInterface<ReviewCase> {
 protected:
  // The log switch is static, so its state would carry over into the next test.
  ~AppReviewManagerTest() override { engine::Log::SetEnabled(true); }

  AppReviewManager& Start(const std::string& host) {
    {
      // The batch ends with this block, so the tracker types and the settings data are in place
      // before the two managers wake.
      engine::World::Batch batch(world());
      world().CreateObject("TrackingManager")->AddComponent<ZorvGame::Tracking::TrackingManager>()->trackerTypes = {
          ZorvGame::Tracking::TrackerType::Firebase};
      auto* settings = world().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
      ZorvGame::RemoteConfig::RemoteConfigEntry entry;
      entry.key = StoreAddress::kHostSetting;
      entry.type = ZorvGame::RemoteConfig::RemoteConfigType::STRING;
      entry.defaultValue = host;
      data.RemoteConfigList = {entry};
      // The settings keep the address of data, which is why it is a member of the fixture and not
      // a local of Start.
      settings->remoteConfigData = &data;
    }
    // The settings build their values only once analytics has answered, so these frames put the
    // host in place before the review manager exists.
    Frames(engine::Analytics::Current().dependencyCheckFrames + 2);
    auto* manager = world().CreateObject("AppReviewManager")->AddComponent<AppReviewManager>();
    // Gives the request made at the start time to be answered before a test rates.
    Frames(5);
    return *manager;
  }

  ZorvGame::RemoteConfig::RemoteConfigData data;
  engine::StoreReview& review = engine.System<engine::StoreReview>();
};

TEST_P(AppReviewManagerTest, AFiveStarRatingOpensTheStorePageAtMostOnceAndOnlyWhenTheFlowFails) {
  const ReviewCase& c = GetParam();
  // Scripted before Start, because the first request is made there.
  review.requestSucceeds = c.requestSucceeds;
  review.launchSucceeds = c.launchSucceeds;
  // Restores the default package id, which the expected addresses contain.
  engine::Device::Current().Reset();
  AppReviewManager& manager = Start(c.host);
  log.Clear();
  manager.RateAndReview();
  Frames(10);
  EXPECT_EQ(engine::UrlOpener::Current().opened(), c.opened);
  EXPECT_EQ(review.requests(), c.requests);
  EXPECT_EQ(review.launches(), c.launches);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
  EXPECT_FALSE(manager.HasPreparedReview()) << "a launch uses up its preparation";
}

// When the preparation failed, the rating requests again, so the third case counts two requests;
// both that request and the launch fail, yet the page opens once. In the last two cases the flow
// fails too, but the host is unusable, so there is one warning and no page.
INSTANTIATE_TEST_SUITE_P(
    Ratings, AppReviewManagerTest,
    ::testing::Values(
        ReviewCase{"APreparedReviewThatLaunchesOpensNoPage", true, true, "play.google.com", {}, 1, 1, 0},
        ReviewCase{"AFailedLaunchOpensThePage",
                   true,
                   false,
                   "play.google.com",
                   {"https://play.google.com/store/apps/details?id=com.town.game"},
                   1,
                   1,
                   0},
        ReviewCase{"AnUnreachableStoreOpensThePageOnceForTheFailedPreparationAndLaunch",
                   false,
                   false,
                   "play.google.com",
                   {"https://play.google.com/store/apps/details?id=com.town.game"},
                   2,
                   1,
                   0},
        ReviewCase{"AHostSettingThatIsNoHostNameOpensNothing", false, false, "evil.example/phish?id=", {}, 2, 1, 1},
        ReviewCase{"AnEmptyHostSettingOpensNothing", true, false, "", {}, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses TEST_F on the parameterised fixture, so no case is set and GetParam must not be called
// here.
TEST_F(AppReviewManagerTest, EachRatingMayOpenThePageOnceAndPreparesAgain) {
  review.launchSucceeds = false;
  engine::Device::Current().Reset();
  // The marks in this id must arrive escaped, & as %26 and = as %3D, or the id would add a second
  // query parameter.
  engine::Device::Current().packageId = "com.town&x=1";
  AppReviewManager& manager = Start("play.google.com");
  manager.RateAndReview();
  Frames(10);
  // The first launch used up the preparation made at the start, so this rating has to request
  // again.
  manager.RateAndReview();
  Frames(10);
  const std::string page = "https://play.google.com/store/apps/details?id=com.town%26x%3D1";
  EXPECT_EQ(engine::UrlOpener::Current().opened(), (std::vector<std::string>{page, page}));
  EXPECT_EQ(review.requests(), 2) << "the second launch found nothing prepared";
  EXPECT_EQ(review.launches(), 2);
  // The device is shared, so the unusual package id must not stay for later tests.
  engine::Device::Current().Reset();
}

}  // namespace
