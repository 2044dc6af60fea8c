#pragma once

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"
#include "support/EngineFixture.h"

namespace adstest {

using engine::AdFormat;
using engine::AdMediation;
using engine::AdShowPlan;
using Kelt::Ads::AdManager;
using Kelt::Ads::AdsType;

// The ad manager over the scripted ad service, with analytics ready to hear
// it. Every unit loads in 0.1 s unless a test scripts it otherwise; the gaps
// are 30 s, as shipped.
class AdsTest : public enginetest::EngineTest {
 protected:
  static constexpr const char* kKey = "test-key-never-written";

  AdsTest() {
    ::unsetenv(AdMediation::kKeyVariable);
    {
      engine::World::Batch batch(world());
      tracking_ = world().CreateObject("TrackingManager");
      auto* tracking = tracking_->AddComponent<ZorvGame::Tracking::TrackingManager>();
      tracking->trackerTypes = {ZorvGame::Tracking::TrackerType::Firebase};
    }
    Frames(engine::Analytics::Current().dependencyCheckFrames + 2);
    for (const char* unit : {"banner", "inter", "reward", "app-open", "mrec"})
      service.ScriptUnit(unit, {QuickLoads(), {}});
  }
  // The analytics backends outlive an engine unless their manager is destroyed in it.
  ~AdsTest() override {
    world().Destroy(tracking_);
    Frame();
    engine::Log::SetEnabled(true);
  }

  static Kelt::Ads::AdsSetup Shipped() {
    Kelt::Ads::AdsSetup setup;
    Kelt::Ads::AdsConfig& config = setup.adsConfig;
    config.shouldShowBanner = config.shouldShowAppOpen = config.shouldShowInter = true;
    config.isShowInterWhenNoReward = true;
    config.appOpenAdsInterval = config.interAdsIntervalTime = 30.0f;
    config.bannerPosition = engine::AdPosition::BottomCenter;
    setup.AndroidUnitId = {{AdsType::Banner, "banner"},
                           {AdsType::Interstitial, "inter"},
                           {AdsType::Rewarded, "reward"},
                           {AdsType::AppOpen, "app-open"},
                           {AdsType::MREC, "mrec"}};
    setup.IOSUnitId = setup.AndroidUnitId;
    return setup;
  }

  // The manager as the loading scene wakes it, with the service key set unless withKey is false.
  AdManager& Wake(const Kelt::Ads::AdsSetup& setup = Shipped(), bool withKey = true) {
    if (withKey) service.SetSdkKey(kKey);
    engine::World::Batch batch(world());
    manager = world().CreateObject("AdManger")->AddComponent<AdManager>();
    manager->Configure(setup);
    return *manager;
  }
  // Woken, started and with the in-game adverts loaded.
  AdManager& Started(const Kelt::Ads::AdsSetup& setup = Shipped(), bool withKey = true) {
    Wake(setup, withKey);
    Frames(3);
    manager->InitAdsInGame(false);
    Settle();
    return *manager;
  }
  // Long enough for every scripted callback of a load or a show to arrive.
  void Settle() { Frames(30, 0.1); }

  static std::deque<engine::AdLoadPlan> QuickLoads() { return std::deque<engine::AdLoadPlan>(50, {0.1, 0}); }
  // How the unit's next shows go; its loads stay quick.
  void ScriptShows(const std::string& unit, std::deque<AdShowPlan> shows) {
    service.ScriptUnit(unit, {QuickLoads(), std::move(shows)});
  }

  // The formats the game asked the service to show, in order, as "format placement".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& call : service.calls())
      if (call.what == std::string("ShowAd"))
        shown.push_back(std::string(engine::AdFormatName(call.format)) + " " + call.placement);
    return shown;
  }
  int Calls(const std::string& what, const std::string& unit) const {
    int count = 0;
    for (const auto& call : service.calls()) count += call.what == what && call.adUnitId == unit;
    return count;
  }
  // The analytics events sent so far, by name.
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& record : engine::Analytics::Current().records()) names.push_back(record.name);
    return names;
  }
  int SentCount(const std::string& name) const {
    int count = 0;
    for (const std::string& sent : Sent()) count += sent == name;
    return count;
  }

  AdMediation& service = engine.System<AdMediation>();
  AdManager* manager = nullptr;

 private:
  engine::GameObject* tracking_ = nullptr;
};

}  // namespace adstest
