/*
 * Runs the advert service on scripted loads and shows and checks the callbacks, pauses, log lines
 * and view states that result. A test starts the service, listens to a format, scripts a unit if
 * it needs set outcomes, then loads, shows and advances frames. Callbacks are collected in heard
 * as "event unit" and trace records in trace, so order and repeats can be compared directly.
 * Loading and showing take time, so the frame counts have to cover the scripted delays.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Trace.h"
#include "engine/services/AdMediation.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediation;
using engine::AdShowPlan;

class AdMediationTest : public enginetest::EngineTest {
 protected:
  AdMediationTest() {
    // The writer is shared by the whole process and captures this fixture, so the destructor has
    // to take it out again before the next test.
    engine::Trace::SetWriter([this](std::string_view kind, const nlohmann::ordered_json& fields) {
      trace.push_back(std::string(kind) + " " + fields.dump());
    });
  }
  ~AdMediationTest() override { engine::Trace::SetWriter(nullptr); }

  AdMediation& Started() {
    ads.SetSdkKey(kKey);
    ads.Initialize();
    // The service is not ready when Initialize returns; it gets there within these two frames.
    Frames(2);
    EXPECT_TRUE(ads.IsInitialized());
    return ads;
  }
  // Every callback of a format as "event unit", in the order delivered.
  void Listen(AdFormat format) {
    AdMediation::Events& on = ads.events(format);
    // Builds a listener for one event name. The trailing parameter pack swallows whatever a
    // callback passes after the unit, so one lambda fits events of different signatures.
    const auto note = [this](const char* what) {
      return [this, what](const std::string& unit, const auto&...) { heard.push_back(std::string(what) + " " + unit); };
    };
    on.loaded.Add(note("loaded"));
    on.loadFailed.Add([this](const std::string& unit, const engine::AdError& e) {
      heard.push_back("loadFailed " + unit + " " + std::to_string(e.code));
    });
    on.displayed.Add(note("displayed"));
    on.displayFailed.Add(note("displayFailed"));
    on.clicked.Add(note("clicked"));
    on.hidden.Add(note("hidden"));
    on.rewardReceived.Add(note("reward"));
    on.revenuePaid.Add([this](const std::string& unit, const AdInfo& info) {
      heard.push_back("revenue " + unit + " " + std::to_string(info.revenue) + " " + info.networkName + " " + info.format +
                      " " + info.creativeIdentifier);
    });
  }
  // Allows two seconds for the load, then forgets its callbacks so that heard starts with the
  // show. A failed ASSERT here leaves this helper only, and the test goes on.
  void Ready(AdFormat format, const std::string& unit) {
    ads.LoadAd(format, unit);
    Frames(40, 0.05);
    ASSERT_TRUE(ads.IsReady(format, unit));
    heard.clear();
  }

  static constexpr const char* kKey = "sdk-key-that-must-not-leak";
  // A reference to the service owned by the fixture's engine, so it is the same one the frames
  // advance.
  AdMediation& ads = engine.System<AdMediation>();
  std::vector<std::string> heard;
  std::vector<std::string> trace;
};

TEST_F(AdMediationTest, WithoutAKeyTheServiceStaysUnstarted) {
  ads.Initialize();
  Frames(3);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ad service not started: it has no SDK key (set one, or TOWN_AD_SDK_KEY)"));
  ads.LoadAd(AdFormat::Interstitial, "inter");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ad service is not started; LoadAd of 'inter' skipped"));
}

TEST_F(AdMediationTest, TheKeyIsNeverWrittenAnywhere) {
  int ready = 0;
  ads.initialized.Add([&] { ++ready; });
  Started();
  EXPECT_EQ(ready, 1);
  Listen(AdFormat::Rewarded);
  Ready(AdFormat::Rewarded, "reward");
  ads.ShowAd(AdFormat::Rewarded, "reward", "chest");
  Frames(40, 0.05);
  // The whole path of load, show and reward has run by now, so the search covers the lines written
  // along it as well as those of the start.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
  for (const auto& record : trace) EXPECT_EQ(record.find(kKey), std::string::npos) << record;
  // The JSON keeps the order in which fields were added, so the record can be compared as text.
  EXPECT_EQ(trace.front(), R"(ad {"format":"rewarded","placement":"chest"})");
}

TEST_F(AdMediationTest, LoadsFillOrFailAfterTheirScriptedDelay) {
  Started();
  Listen(AdFormat::Interstitial);
  // Gives each load as a delay in seconds and an error code, 0 for a fill: the first fills after 1
  // s, the second fails after 0.2 s. The script of shows is left empty.
  ads.ScriptUnit("inter", {{{1.0, 0}, {0.2, AdMediation::kNoFill}}, {}});
  ads.LoadAd(AdFormat::Interstitial, "inter");
  // Half a second is short of the 1 s delay; the twelve frames below bring it to 1.1 s.
  Frames(10, 0.05);
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
  EXPECT_TRUE(heard.empty());
  Frames(12, 0.05);
  EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "inter"));
  // Readiness belongs to format and unit together, so the same name under another format is not
  // ready.
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "inter"));
  ads.ShowAd(AdFormat::Interstitial, "inter", "idle_inter");
  // Two seconds let the advert close before the next load.
  Frames(40, 0.05);
  heard.clear();
  ads.LoadAd(AdFormat::Interstitial, "inter");
  Frames(10, 0.05);
  EXPECT_EQ(heard, std::vector<std::string>{"loadFailed inter 204"});
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
}

struct RewardCase {
  AdShowPlan::Reward reward;
  std::vector<std::string> afterShow;
};

TEST_F(AdMediationTest, ARewardedAdvertPaysBeforeOrAfterItsCloseOrNotAtAll) {
  Started();
  Listen(AdFormat::Rewarded);
  const RewardCase cases[] = {
      {AdShowPlan::Reward::BeforeClose, {"reward reward", "hidden reward"}},
      {AdShowPlan::Reward::AfterClose, {"hidden reward", "reward reward"}},
      {AdShowPlan::Reward::None, {"hidden reward"}},
  };
  for (const RewardCase& c : cases) {
    AdShowPlan plan;
    plan.reward = c.reward;
    plan.revenue = 0.02;
    plan.creative = "cr-7";
    // Each turn scripts one load and one show, so the plan of one case is used up before the next.
    ads.ScriptUnit("reward", {{{0.1, 0}}, {plan}});
    Ready(AdFormat::Rewarded, "reward");
    ads.ShowAd(AdFormat::Rewarded, "reward", "watch_x3_reward_Dancer");
    // Showing uses the advert up at once, before a frame has passed.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "reward"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed reward", "revenue reward 0.020000 AppLovin REWARDED cr-7"}));
    // The engine is paused while the advert is up, yet the frames below must still carry the
    // advert to its close.
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(ads.fullScreenShowing());
    heard.clear();
    // 1.4 s covers the close and a reward that comes after it.
    Frames(70, 0.02);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(heard, c.afterShow);
  }
}

TEST_F(AdMediationTest, TheApplicationHearsPauseAndResumeAroundAFullScreenAdvert) {
  Started();
  Spawn("game");
  Ready(AdFormat::Interstitial, "inter");
  Take();
  ads.ShowAd(AdFormat::Interstitial, "inter");
  Frames(60, 0.05);
  std::vector<std::string> pauses;
  // The probe logs other calls as well, so only the two of interest are kept, in order.
  for (const std::string& call : Take())
    if (call == "game.Pause" || call == "game.Resume") pauses.push_back(call);
  EXPECT_EQ(pauses, (std::vector<std::string>{"game.Pause", "game.Resume"}));
}

TEST_F(AdMediationTest, RepeatedCallbacksAndDisplayFailuresAreDeliveredAsScripted) {
  Started();
  Listen(AdFormat::Rewarded);
  AdShowPlan twice;
  // Delivers the reward, hidden and clicked callbacks twice for a single show, so a listener
  // cannot count on hearing them once. The plan sets no reward time, and the reward still comes:
  // paying is the default.
  twice.repeats = 2;
  twice.click = true;
  AdShowPlan broken;
  broken.displayErrorCode = -23;
  // Loads and shows are taken in order: the first show follows twice and the second broken.
  ads.ScriptUnit("reward", {{{0.1, 0}, {0.1, 0}}, {twice, broken}});
  Ready(AdFormat::Rewarded, "reward");
  ads.ShowAd(AdFormat::Rewarded, "reward", "p");
  Frames(80, 0.02);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward reward"), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "hidden reward"), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "clicked reward"), 2);
  Ready(AdFormat::Rewarded, "reward");
  ads.ShowAd(AdFormat::Rewarded, "reward", "p");
  Frames(80, 0.02);
  EXPECT_EQ(heard, std::vector<std::string>{"displayFailed reward"});
  // A failed display must not leave the engine paused.
  EXPECT_FALSE(engine.paused());
  heard.clear();
  // Nothing was loaded since the last show, and that too is reported as a failed display.
  ads.ShowAd(AdFormat::Rewarded, "reward", "p");
  Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"displayFailed reward"}) << "not ready";
}

TEST_F(AdMediationTest, BannersAndRectanglesKeepTheirPlaceExtrasAndColour) {
  Started();
  Listen(AdFormat::Banner);
  // Showing a view that does not exist logs a warning and creates nothing.
  ads.ShowView("banner");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ad service: ShowView of 'banner' before it was created; skipped"));
  ads.CreateView(AdFormat::Banner, "banner", engine::AdPosition::BottomCenter);
  ads.SetExtraParameter("banner", "adaptive_banner", "true");
  ads.SetBackgroundColor("banner", engine::Color(1, 1, 1, 0));
  ads.ShowView("banner");
  Frames(40, 0.05);
  // A view loads by itself once created and shown, with no LoadAd.
  EXPECT_EQ(heard, std::vector<std::string>{"loaded banner"});
  const engine::AdViewState* banner = ads.View("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->visible);
  EXPECT_EQ(banner->position, engine::AdPosition::BottomCenter);
  EXPECT_EQ(banner->extras.at("adaptive_banner"), "true");
  EXPECT_EQ(banner->background, engine::Color(1, 1, 1, 0));
  ads.HideView("banner");
  ads.UpdatePosition("banner", engine::AdPosition::TopCenter);
  // Read through the pointer fetched earlier: the service changes the view's state in place.
  // Moving a hidden view does not show it.
  EXPECT_FALSE(banner->visible);
  EXPECT_EQ(banner->position, engine::AdPosition::TopCenter);

  ads.CreateView(AdFormat::MRec, "mrec", 55.71f, 57.86f);
  const engine::AdViewState* mrec = ads.View("mrec");
  ASSERT_NE(mrec, nullptr);
  EXPECT_TRUE(mrec->customPosition);
  EXPECT_EQ(mrec->x, 55.71f);
  // An anchored position replaces the free one, so the custom flag has to drop.
  ads.UpdatePosition("mrec", engine::AdPosition::Centered);
  EXPECT_FALSE(mrec->customPosition);
}

TEST_F(AdMediationTest, TheSameSeedGivesTheSameFillAndDelays) {
  int runs = 0;
  const auto run = [&](std::uint64_t seed) {
    ads.Seed(seed, 0.5f);
    ++runs;
    std::vector<bool> ready;
    for (int i = 0; i < 12; ++i) {
      // The run number makes the units new in the second run, so nothing loaded in the first can
      // count. The outcome must then depend on the seed and not on the name.
      const std::string unit = "run" + std::to_string(runs) + "-" + std::to_string(i);
      ads.LoadAd(AdFormat::Interstitial, unit);
      // 2.25 s per unit; whether it is ready by then is what the two runs compare.
      Frames(45, 0.05);
      ready.push_back(ads.IsReady(AdFormat::Interstitial, unit));
    }
    return ready;
  };
  Started();
  const auto first = run(7);
  EXPECT_EQ(run(7), first);
  // With 0.5 passed to Seed, twelve loads must give both outcomes; if they all agreed, equal runs
  // would prove little.
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

}  // namespace
