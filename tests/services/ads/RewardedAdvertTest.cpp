/*
 * Checks when a reward callback runs and when it must not. Tests script how the service will
 * answer a show, request it through the manager, let the callbacks arrive with Settle() and then
 * count payments. Besides plain rewarded shows they cover failed displays, the interstitial that
 * stands in for a missing rewarded advert, and placements that complete without an advert. The
 * recurring rule is that a callback belongs to one show: it pays at most once and never carries
 * over to the next.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/services/ads/AdsTestFixture.h"

namespace {

using adstest::AdShowPlan;
using adstest::AdsTest;
using adstest::AdsType;

struct RewardCase {
  const char* name;
  AdShowPlan::Reward reward;
  // How many times the service sends its callbacks for the show; with 2 the manager hears the
  // reward twice and must still pay once.
  int repeats;
  int paid;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedAdvertTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

// The callback runs once when the reward is earned, before or after the close, however often the service says so.
TEST_P(RewardedAdvertTest, TheCallbackRunsOnceWhenTheRewardIsEarned) {
  AdShowPlan plan;
  plan.reward = GetParam().reward;
  plan.repeats = GetParam().repeats;
  // Scripted before Started(), so the plan is in place before the unit loads. ScriptShows() also
  // gives the unit a new list of quick loads.
  ScriptShows("reward", {plan});
  Started();
  int paid = 0;
  manager->Show(
      AdsType::Rewarded, [&] { ++paid; }, "watch_x3_reward_Police");
  Settle();
  EXPECT_EQ(paid, GetParam().paid);
  EXPECT_EQ(Shown(), std::vector<std::string>{"rewarded watch_x3_reward_Police"});
  EXPECT_FALSE(manager->showingAds());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardedAdvertTest,
    ::testing::Values(RewardCase{"EarnedBeforeTheClose", AdShowPlan::Reward::BeforeClose, 1, 1},
                      RewardCase{"EarnedAfterTheClose", AdShowPlan::Reward::AfterClose, 1, 1},
                      RewardCase{"ClosedBeforeItWasEarned", AdShowPlan::Reward::None, 1, 0},
                      RewardCase{"EveryCallbackTwiceStillPaysOnce", AdShowPlan::Reward::BeforeClose, 2, 1},
                      RewardCase{"TwiceAfterTheCloseStillPaysOnce", AdShowPlan::Reward::AfterClose, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Binds a format to the unit whose show fails and to the analytics event that must report it; the
// two formats use differently worded event names.
struct FailureCase {
  const char* name;
  AdsType type;
  const char* unit;
  const char* event;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DisplayFailureTest : public AdsTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed display is reported, pays nothing, clears the showing flag and leaves the next show its own callback.
TEST_P(DisplayFailureTest, AFailedDisplayDropsItsCallbackAndTheNextShowPays) {
  AdShowPlan failing;
  failing.displayErrorCode = 5;
  // The first show fails and the second follows the default plan, which earns the reward.
  ScriptShows(GetParam().unit, {failing, AdShowPlan{}});
  Started();
  std::vector<std::string> paid;
  // The callback keeps its own copy of the name, because it runs later, in Settle(), when the
  // temporary string passed to this lambda is gone. Capturing it by reference would leave it
  // dangling.
  const auto show = [&](const std::string& which) {
    if (GetParam().type == AdsType::Rewarded)
      manager->Show(
          AdsType::Rewarded, [&, which] { paid.push_back(which); }, which);
    else manager->ShowInterNow(which);
  };
  show("first");
  Settle();
  EXPECT_EQ(SentCount(GetParam().event), 1);
  EXPECT_FALSE(manager->showingAds());
  show("second");
  Settle();
  // ShowInterNow() takes no callback, so only the rewarded case has payments to compare. A
  // callback left over from the failed show would put "first" in this list.
  if (GetParam().type == AdsType::Rewarded) {
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
  }
  EXPECT_FALSE(manager->showingAds());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayFailureTest,
    ::testing::Values(FailureCase{"Rewarded", AdsType::Rewarded, "reward", "AdsReward_FailedToDisplay"},
                      FailureCase{"Interstitial", AdsType::Interstitial, "inter", "AdsInter_DisplayFailed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, WithNoRewardedAdvertReadyAnInterstitialStandsInPastItsRulesAndPaysOnItsClose) {
  auto setup = Shipped();
  setup.AndroidUnitId.erase(AdsType::Rewarded);
  Started(setup);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ApplovinModule: no ad unit id for Rewarded; it has no view"));
  manager->isFakeInter = true;
  manager->ReseLastShowIntervalInterFromInter();  // inside the interstitial gap
  int paid = 0;
  manager->Show(
      AdsType::Rewarded, [&] { ++paid; }, "buy_pet_Dog");
  // Right after the request nothing is paid: the callback waits for the interstitial to close,
  // which happens during Settle().
  EXPECT_EQ(paid, 0);
  Settle();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"interstitial buy_pet_Dog"});
}

TEST_F(AdsTest, AnInterstitialShownAtOnceCarriesNoEarlierCallback) {
  Started();
  int paid = 0;
  manager->Show(
      AdsType::Interstitial, [&] { ++paid; }, "early");
  Settle();
  // The first callback must have run for the later check to mean anything: a count still at 1
  // after the second advert then shows that it was not kept and run again.
  ASSERT_EQ(paid, 1);
  // About 3 s after the first interstitial, far inside the 30 s gap, this one still shows, so
  // ShowInterNow() does not wait for the gap.
  manager->ShowInterNow("idle_inter");
  Settle();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"interstitial early", "interstitial idle_inter"}));
}

TEST_F(AdsTest, NeitherAdvertReadyShowsNothingAndNeverPays) {
  auto setup = Shipped();
  setup.adsConfig.shouldShowInter = setup.adsConfig.isShowInterWhenNoReward = false;
  // Wakes by hand because Started() would settle and finish the rewarded load; here the request
  // has to arrive while the 0.1 s load is still running.
  Wake(setup);
  Frames(3);
  manager->InitAdsInGame(false);
  int paid = 0;
  manager->Show(
      AdsType::Rewarded, [&] { ++paid; }, "chest_x2");  // the rewarded advert is still loading
  Settle();
  EXPECT_EQ(paid, 0);
  // The rewarded advert finishes loading during Settle(), yet the earlier request is not kept and
  // served late.
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(SentCount("AdsInter_PassedLogic"), 1);
}

TEST_F(AdsTest, PlacementsThatNeedNoAdvertCompleteAtOnce) {
  Started();
  for (const char* placement : {"chest", "buy-house", "onreward"}) {
    int paid = 0;
    manager->ShowRewardedVideo([&] { ++paid; }, nullptr, placement);
    // Checked before a frame has run, so the callback must be called inside ShowRewardedVideo()
    // itself.
    EXPECT_EQ(paid, 1) << placement;
  }
  Settle();
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
