/*
 * Checks how the advert manager creates, places and hides banner and rectangle views, and what it
 * reports about shows and paid impressions. A test usually adjusts the configuration from
 * Shipped(), passes it to Started(), calls the manager, and then reads the service's views and
 * recorded calls. Settle() or Frame() has to come before checks on answers that arrive later.
 * RevenueLog listens to the paid events and notes what analytics had already received at that
 * moment.
 */
#include <string>
#include <vector>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/input/Screen.h"
#include "engine/services/Device.h"
#include "services/ads/ExtensionApplovinModule.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace {

using adstest::AdShowPlan;
using adstest::AdsTest;
using adstest::AdsType;
using engine::AdPosition;
using Kelt::Ads::ExtensionApplovinModule;
using Kelt::Ads::MRECPos;
using ZorvGame::Core::Runtime::EventManager::EventManager;

TEST_F(AdsTest, TheBannerIsCreatedWhereTheConfigurationSaysAndShown) {
  Started();
  manager->InitAdsInGame(true);
  // The pointer leads to the service's live state, so the later checks see each change without
  // fetching the view again.
  const engine::AdViewState* banner = service.View("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->position, AdPosition::BottomCenter);
  EXPECT_EQ(banner->extras.at("adaptive_banner"), "false");
  EXPECT_EQ(banner->background.a, 0.0f);
  EXPECT_TRUE(banner->visible);
  manager->UpdatePositionBanner(AdPosition::TopCenter);
  EXPECT_EQ(banner->position, AdPosition::TopCenter);
  manager->OnFake(true, false, false, false);
  EXPECT_FALSE(banner->visible);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

class IPhoneAdsTest : public AdsTest {
 protected:
  // The platform is set before the manager starts, because that is when the units to load are
  // chosen.
  IPhoneAdsTest() { engine::Device::Current().platform = engine::Device::Platform::IPhone; }
  ~IPhoneAdsTest() override { engine::Device::Current().Reset(); }
};

TEST_F(IPhoneAdsTest, OnAnIPhoneItsOwnUnitsLoadAndTheTestDebuggerOpensWhenAsked) {
  auto setup = Shipped();
  setup.IOSUnitId = {{AdsType::Banner, "ios-banner"},
                     {AdsType::Interstitial, "ios-inter"},
                     {AdsType::Rewarded, "ios-reward"},
                     {AdsType::AppOpen, "ios-app-open"}};
  setup.adsConfig.isTestAds = true;
  Started(setup);
  for (const char* unit : {"ios-inter", "ios-reward", "ios-app-open"}) EXPECT_EQ(Calls("LoadAd", unit), 1) << unit;
  EXPECT_EQ(Calls("CreateView", "ios-banner"), 1);
  // The other set's interstitial unit must not load beside the iPhone one.
  EXPECT_EQ(Calls("LoadAd", "inter"), 0);
  EXPECT_EQ(Calls("ShowMediationDebugger", ""), 1);
}

// A banner asked to load again before its first load answered is loaded again, and each answer heard once.
TEST_F(AdsTest, TheBannerHearsItsCallbacksOnceHoweverOftenItLoads) {
  Wake();
  Frames(3);
  manager->InitAdsInGame(false);
  // Nothing has settled since InitAdsInGame asked for the banner, so this second request overtakes
  // the first answer. Two loads give two answers; callbacks registered anew on each load would
  // report four.
  manager->LoadAd(AdsType::Banner);
  Settle();
  EXPECT_EQ(Calls("CreateView", "banner"), 2);
  EXPECT_EQ(SentCount("AdsBanner_LoadDone"), 2);
  // The banner has loaded by now, so a further request creates no view and only logs that there is
  // one.
  manager->LoadAd(AdsType::Banner);
  EXPECT_EQ(Calls("CreateView", "banner"), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AdView Has+Banner"));
}

TEST_F(AdsTest, ABannerThatIsNotWantedIsNeverCreatedOrShown) {
  auto setup = Shipped();
  setup.adsConfig.shouldShowBanner = false;
  Started(setup);
  // Asking for the banner and hiding it must both do nothing here, without a warning about the
  // view that doesn't exist.
  manager->InitAdsInGame(true);
  manager->Hide(AdsType::Banner);
  Settle();
  EXPECT_EQ(service.View("banner"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

class MrecTest : public AdsTest {
 protected:
  MrecTest() {
    engine::Screen::Current().SetSize(1080, 1920);
    // A density of 2.625 times 160 gives 420 dpi, so the 1080 by 1920 pixels measure about 411.43
    // by 731.43 units.
    engine::Screen::Current().SetDpi(2.625f * 160.0f);
  }
};

TEST_F(MrecTest, ACustomPlaceIsWorkedOutFromTheScreenInDensityIndependentUnits) {
  // Across, the rectangle is centred: (411.43 - 300) / 2 = 55.71. Down, its middle sits at a
  // quarter of the height: 731.43 / 4 - 125 = 57.86.
  const engine::Vector2 at = ExtensionApplovinModule::GetPositionBannerExtra(MRECPos::TopCenterCenter, 300, 250);
  EXPECT_NEAR(at.x, 55.71f, 0.01f);
  EXPECT_NEAR(at.y, 57.86f, 0.01f);
  const engine::Vector2 corner = ExtensionApplovinModule::GetPositionBannerExtra(MRECPos::BottomRight, 300, 250);
  EXPECT_NEAR(corner.x, 1080 / 2.625f - 300, 0.01f);
  EXPECT_NEAR(corner.y, 1920 / 2.625f - 250, 0.01f);
}

TEST_F(MrecTest, TheRectangleIsCreatedAtItsPlaceAndMovedByName) {
  auto setup = Shipped();
  setup.adsConfig.shouldShowMREC = true;
  setup.adsConfig.mrecPosition = MRECPos::TopCenterCenter;
  Started(setup);
  const engine::AdViewState* mrec = service.View("mrec");
  ASSERT_NE(mrec, nullptr);
  EXPECT_TRUE(mrec->customPosition);
  EXPECT_NEAR(mrec->x, 55.71f, 0.01f);
  // This place has a named position in the service, so the move also has to drop the custom
  // coordinates.
  manager->UpdatePositionMREC(MRECPos::CenterRigh);
  EXPECT_FALSE(mrec->customPosition);
  EXPECT_EQ(mrec->position, AdPosition::CenterRight);
  manager->Show(AdsType::MREC, nullptr, "shop");
  EXPECT_TRUE(mrec->visible);
  EXPECT_EQ(SentCount("AdsMREC_CallShow"), 1);
}

// Hears the paid impressions and what analytics had heard when each was raised.
class RevenueLog {
 public:
  RevenueLog() { EventManager::Instance().AddListener(this, &RevenueLog::OnPaid); }
  // The event manager outlives the test and was given this object's address, so the listener must
  // be removed before the object goes.
  ~RevenueLog() { EventManager::Instance().RemoveListener(this, &RevenueLog::OnPaid); }
  void OnPaid(const Kelt::Ads::AdsRevPaidEvent& e) {
    heard.push_back(e.adUnitId + " " + EnumName(e.adsType));
    impressionsSentBefore.push_back(0);
    // Each matching record adds one, since the comparison counts as 1 when true.
    for (const auto& record : engine::Analytics::Current().records())
      impressionsSentBefore.back() += record.name == "custom_ad_impression";
  }
  std::vector<std::string> heard;
  std::vector<int> impressionsSentBefore;
};

TEST_F(AdsTest, EachPaidImpressionRaisesOneEventThenSendsOneImpressionRecord) {
  RevenueLog revenue;
  ScriptShows("reward", {AdShowPlan{}});
  Started();
  manager->Show(AdsType::Rewarded, nullptr, "buy_gun_Ak");
  Settle();
  engine::AdInfo bannerImpression;
  bannerImpression.adUnitId = "banner";
  // The banner's payment is emitted straight from the service's events, with no show before it.
  service.events(engine::AdFormat::Banner).revenuePaid.Emit("banner", bannerImpression);
  Frame();
  EXPECT_EQ(revenue.heard, (std::vector<std::string>{"reward Rewarded", "banner Banner"}));
  // The first event finds no record and the second finds only the first one's, so each event comes
  // before its own record. The other order would give 1 and 2.
  EXPECT_EQ(revenue.impressionsSentBefore, (std::vector<int>{0, 1}));
  const engine::Analytics::Record* impression = nullptr;
  // The null check keeps the first match, which belongs to the rewarded advert.
  for (const auto& record : engine::Analytics::Current().records())
    if (record.name == "custom_ad_impression" && !impression) impression = &record;
  ASSERT_NE(impression, nullptr);
  // The parameters are compared as a list of pairs, so their order matters as well as their
  // values.
  EXPECT_EQ(
      engine::Analytics::ParamsJson(impression->params).dump(),
      R"([["ad_platform","AppLovin"],["ad_source","AppLovin"],["ad_unit_name","reward"],["ad_format","REWARDED"],)"
      R"(["ad_creative","creative-1"],["country","US"],["value",0.01],["currency","USD"]])");
}

TEST_F(AdsTest, AShowIsReportedThenItsAttemptAndARefusedAppOpenIsNotReportedAtAll) {
  Started();
  // Start-up may have sent records too, so the count is kept and only what the show adds is
  // compared.
  const std::size_t before = Sent().size();
  manager->Show(AdsType::Rewarded, nullptr, "p");
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(std::vector<std::string>(sent.begin() + before, sent.end()),
            (std::vector<std::string>{"AdsReward_CallShow", "AdsReward_PassedLogic"}));
  // The rewarded advert has to run to its close first, because the close is what starts the hold
  // on app-open adverts.
  Settle();
  manager->ShowAdsOpenFirt();  // the rewarded close holds app-open adverts back for 30 s
  Frame();
  EXPECT_EQ(SentCount("AdsAOA_PassedLogic"), 0);
}

}  // namespace
