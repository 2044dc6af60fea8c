/*
 * Feeds the ad manager bad configuration, a format value outside its enum and loads that hang or
 * fail, and checks that it stays quiet: a bounded number of warnings, no unearned callbacks and no
 * stray calls to the service. AskForEverything() makes the same burst of requests against several
 * setups and counts the callbacks that pay. The load tests script a unit before Started(), since
 * Started() is what sets the loads going, and then step engine time across the reload gap.
 */
#include <string>
#include <vector>

#include "tests/services/ads/AdsTestFixture.h"

namespace {

using adstest::AdsTest;
using adstest::AdsType;
using engine::LogLevel;

// Every request a caller can make, twice over a few seconds.
void AskForEverything(engine::Engine& game, adstest::AdManager& ads, int& paid) {
  // The second round proves that a warning is not repeated and that a repeated request is
  // harmless. No frame is stepped here, so callers run Settle() before they read the results.
  for (int round = 0; round < 2; ++round) {
    ads.InitAdsInGame(true);
    ads.Show(
        AdsType::Rewarded, [&] { ++paid; }, "watch_x3_reward_Taxi");
    ads.Show(
        AdsType::Interstitial, [&] { ++paid; }, "asked");
    ads.ShowInterNow("idle_inter");
    ads.ShowAdsOpenFirt();
    ads.Show(AdsType::MREC, nullptr, "");
    ads.Hide(AdsType::Banner);
    ads.UpdatePositionBanner(engine::AdPosition::TopCenter);
    ads.UpdatePositionMREC(Kelt::Ads::MRECPos::Centered);
    game.SetPaused(true);
    game.SetPaused(false);
  }
}

TEST_F(AdsTest, WithNoAdModuleEveryRequestDoesNothingAfterOneWarning) {
  auto setup = Shipped();
  // Wake() still sets the service key, so the module choice alone is what turns adverts off.
  setup.adsNetworkConfig.adsModule = Kelt::Ads::AdsModuleType::YodoAds;
  Wake(setup);
  int paid = 0;
  AskForEverything(engine, *manager, paid);
  Settle();
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"AdManager: the ad module YodoAds has none; adverts are off"});
  EXPECT_FALSE(manager->IsLoaded(AdsType::Rewarded));
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(service.calls().empty());
}

TEST_F(AdsTest, WithoutAServiceKeyAdvertsAreOffAfterOneWarning) {
  // The fixture's constructor clears the key's environment variable, so with withKey false no key
  // is left from either source.
  Wake(Shipped(), false);
  int paid = 0;
  AskForEverything(engine, *manager, paid);
  Settle();
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{
                "ApplovinModule: no SDK key in the advert configuration or TOWN_AD_SDK_KEY; adverts are off"});
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(service.calls().empty());
}

TEST_F(AdsTest, AKeyFromTheConfigurationStartsTheServiceAndIsWrittenNowhere) {
  auto setup = Shipped();
  setup.adsNetworkConfig.extras = {"configured-key-never-written"};
  Started(setup, false);
  EXPECT_TRUE(service.IsInitialized());
  int paid = 0;
  AskForEverything(engine, *manager, paid);
  Settle();
  // Proves that adverts really ran with this key, so the searches below look through the output of
  // a working session.
  EXPECT_GT(paid, 0);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("configured-key"), std::string::npos) << line.text;
  for (const auto& record : engine::Analytics::Current().records())
    EXPECT_EQ(engine::Analytics::ToJson(record).dump().find("configured-key"), std::string::npos);
}

TEST_F(AdsTest, AFormatWithoutAUnitIdHasNoViewAndItsRequestsDoNothing) {
  auto setup = Shipped();
  setup.AndroidUnitId.erase(AdsType::Interstitial);
  setup.AndroidUnitId[AdsType::Banner] = "";
  Started(setup);
  int paid = 0;
  AskForEverything(engine, *manager, paid);
  Settle();
  // One warning for each format despite two rounds of requests; the order in which the formats are
  // reported is left open.
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ::testing::UnorderedElementsAre("ApplovinModule: no ad unit id for Banner; it has no view",
                                              "ApplovinModule: no ad unit id for Interstitial; it has no view"));
  EXPECT_EQ(paid, 1);  // the first rewarded request; the second finds none ready and nothing stands in
  EXPECT_EQ(Calls("ShowAd", ""), 0);
  EXPECT_EQ(Calls("CreateView", ""), 0);
}

TEST_F(AdsTest, AnUnknownFormatShowsNothingWithAWarning) {
  Started();
  int paid = 0;
  manager->Show(
      static_cast<AdsType>(9), [&] { ++paid; }, "odd");
  Settle();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"AdManager: 9 is no advert format; nothing shown"});
}

TEST_F(AdsTest, ALoadThatNeverAnswersIsAskedAgainAfterTheReloadGap) {
  // An answer due after 1e9 s never arrives within the test, so only the manager's own timeout can
  // start another load.
  service.ScriptUnit("reward", {{{1e9, 0}}, {}});
  Started();
  const int first = Calls("LoadAd", "reward");
  int paid = 0;
  manager->Show(
      AdsType::Rewarded, [&] { ++paid; }, "never");  // stands in with the interstitial
  Frames(30, 0.1);
  // Settle() inside Started() used about 3 s and these 30 frames add 3 more, which is still under
  // the 7 s limit. The next 20 frames bring it to about 8 s, past the limit, and exactly one more
  // load is expected.
  EXPECT_EQ(Calls("LoadAd", "reward"), first);  // 6 s after the load
  Frames(20, 0.1);
  EXPECT_EQ(Calls("LoadAd", "reward"), first + 1);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"RewardView: the load of 'reward' had no answer in 7 s; loading again"});
  EXPECT_EQ(paid, 1);
}

// A load that fails waits out the reload gap: with the check running every frame it would otherwise load every frame.
TEST_F(AdsTest, AFailedLoadIsNotAskedAgainBeforeTheReloadGap) {
  service.ScriptUnit("inter", {{{0.1, adstest::AdMediation::kNoFill}, {0.1, 0}}, {}});
  Started();
  // The failure arrives 0.1 s into the 3 s that Started() settles for, so a reload without a gap
  // would already have raised this count.
  EXPECT_EQ(Calls("LoadAd", "inter"), 1);
  EXPECT_EQ(SentCount("AdsInter_LoadFailed"), 1);
  Frames(50, 0.1);
  EXPECT_EQ(Calls("LoadAd", "inter"), 2);
  EXPECT_EQ(SentCount("AdsInter_LoadDone"), 1);
  EXPECT_TRUE(manager->IsLoaded(AdsType::Interstitial));
  // A load that finds no advert is reported to analytics but is not worth a warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
