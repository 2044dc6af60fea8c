/*
 * Checks when the ad manager holds a full-screen advert back: for a gap after the last close,
 * while another advert is on screen, and when app-open adverts are switched off. The table-driven
 * test closes one advert, lets engine time pass, requests another and looks for a new entry in the
 * service's list of shows. The plain tests cover the first adverts of a run and returns from the
 * background. Started() must come first, because it creates the manager the other helpers use.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/services/ads/AdsTestFixture.h"

namespace {

using adstest::AdManager;
using adstest::AdsTest;
using adstest::AdsType;

struct GapCase {
  const char* name;
  AdsType closed;     // the advert that closed last
  AdsType requested;  // what is asked for after the wait
  double waited;      // seconds after the close
  bool shown;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

// An app-open advert is not requested by a call here but by pausing and resuming the engine, so
// Request() treats that format apart from the others.
class AdvertGapsTest : public AdsTest, public ::testing::WithParamInterface<GapCase> {
 protected:
  // When the advert closed.
  double ShowAndClose(AdsType type) {
    if (type == AdsType::Rewarded) manager->Show(AdsType::Rewarded, nullptr, "closed");
    else manager->ShowInterNow("closed");
    Frame();
    // Steps at most 100 frames of 0.05 s, so an advert that never closes fails the expectation
    // below after 5 s instead of hanging the run.
    for (int frame = 0; frame < 100 && manager->showingAds(); ++frame) Frame(0.05);
    EXPECT_FALSE(manager->showingAds());
    return AdManager::Now();
  }
  void Request(AdsType type) {
    if (type == AdsType::AppOpen) {
      engine.SetPaused(true);
      engine.SetPaused(false);  // back from the background
    } else {
      manager->Show(type, nullptr, "asked");
    }
  }
};

// The gaps are measured from the close, on the engine's real-time clock: 30 s, as shipped.
TEST_P(AdvertGapsTest, AnAdvertWaitsOutItsGapAfterTheLastClose) {
  Started();
  const double closedAt = ShowAndClose(GetParam().closed);
  // The closed advert is already in the list, so only growth beyond this count shows that the
  // second request was granted.
  const std::size_t before = Shown().size();
  while (AdManager::Now() - closedAt < GetParam().waited - 1e-9) Frame(std::min(0.5, GetParam().waited));
  // The 1e-9 in the wait above absorbs rounding in the summed steps: 29.5 s is 59 steps of 0.5 s,
  // and one step too many would reach 30 s and turn a refusal into a show. A wait of 0.0 takes no
  // step.
  Request(GetParam().requested);
  Frame();
  EXPECT_EQ(Shown().size() > before, GetParam().shown) << AdManager::Now() - closedAt;
}

// The pairs at 29.5 s and 30.0 s fix the limit from both sides: half a second short is refused,
// exactly the gap is enough.
INSTANTIATE_TEST_SUITE_P(
    Gaps, AdvertGapsTest,
    ::testing::Values(
        GapCase{"InterstitialJustAfterARewardedIsRefused", AdsType::Rewarded, AdsType::Interstitial, 29.5, false},
        GapCase{"InterstitialAGapAfterARewardedIsShown", AdsType::Rewarded, AdsType::Interstitial, 30.0, true},
        GapCase{"InterstitialJustAfterAnInterstitialIsRefused", AdsType::Interstitial, AdsType::Interstitial, 29.5,
                false},
        GapCase{"InterstitialAGapAfterAnInterstitialIsShown", AdsType::Interstitial, AdsType::Interstitial, 30.0, true},
        GapCase{"AppOpenJustAfterARewardedIsRefused", AdsType::Rewarded, AdsType::AppOpen, 29.5, false},
        GapCase{"AppOpenAGapAfterARewardedIsShown", AdsType::Rewarded, AdsType::AppOpen, 30.0, true},
        GapCase{"AppOpenJustAfterAnInterstitialIsRefused", AdsType::Interstitial, AdsType::AppOpen, 29.5, false},
        GapCase{"RewardedHasNoGap", AdsType::Rewarded, AdsType::Rewarded, 0.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheFirstAppOpenAdvertAndTheFirstInterstitialAreNotHeldBack) {
  Started();
  engine.SetPaused(true);
  engine.SetPaused(false);
  Settle();
  // Only the 3 s of Settle() separate this request from the app-open advert, so that advert does
  // not start the interstitial's 30 s gap.
  manager->Show(AdsType::Interstitial, nullptr, "first");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"app_open ", "interstitial first"}));
}

// The service pauses the game around a full-screen advert, so each close is also a return from the background.
TEST_F(AdsTest, ClosingAnInterstitialOrARewardedAdvertShowsNoAppOpenAdvert) {
  auto setup = Shipped();
  setup.adsConfig.appOpenAdsInterval = 0.0f;  // only the showing flag holds it back
  Started(setup);
  manager->ShowInterNow("idle_inter");
  Settle();
  manager->Show(AdsType::Rewarded, nullptr, "buy_car_Taxi");
  Settle();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"interstitial idle_inter", "rewarded buy_car_Taxi"}));
  EXPECT_FALSE(engine.paused());
}

TEST_F(AdsTest, ReturningWhileAnInterstitialIsOnScreenShowsNoAppOpenAdvert) {
  Started();
  manager->ShowInterNow("idle_inter");
  Frame();
  // Stops the test if nothing is on screen. With no earlier close the gap would not refuse an
  // app-open advert, so the showing state is what is tested here.
  ASSERT_TRUE(manager->showingAds());
  engine.SetPaused(true);
  engine.SetPaused(false);
  Settle();
  EXPECT_EQ(Shown(), std::vector<std::string>{"interstitial idle_inter"});
}

TEST_F(AdsTest, WithAppOpenAdvertsOffReturningShowsNone) {
  auto setup = Shipped();
  setup.adsConfig.shouldShowAppOpen = false;
  Started(setup);
  engine.SetPaused(true);
  engine.SetPaused(false);
  Settle();
  EXPECT_TRUE(Shown().empty());
  // Switching the format off stops its loads as well as its shows.
  EXPECT_EQ(Calls("LoadAd", "app-open"), 0);
}

}  // namespace
