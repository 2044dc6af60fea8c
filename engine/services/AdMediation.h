#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/random/SeededRandom.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdError.h"
#include "engine/services/AdInfo.h"
#include "engine/services/AdPosition.h"
#include "engine/services/AdReward.h"
#include "engine/services/AdUnitScript.h"
#include "engine/services/AdViewState.h"
#include "engine/services/ServiceSignal.h"
#include "engine/services/ServiceTimers.h"

namespace engine {

// The ad-mediation service, standing in: adverts load after a delay, fill or
// fail, show, pay and close as each ad unit's script (or the seeded generator)
// says, and every callback arrives on the main-thread queue. The SDK key is
// taken and never written anywhere.
class AdMediation : public EngineSystem {
 public:
  // The service's callbacks for one format.
  struct Events {
    ServiceSignal<std::string, AdInfo> loaded;
    ServiceSignal<std::string, AdError> loadFailed;
    ServiceSignal<std::string, AdInfo> displayed;
    ServiceSignal<std::string, AdError, AdInfo> displayFailed;
    ServiceSignal<std::string, AdInfo> clicked;
    ServiceSignal<std::string, AdInfo> hidden;
    ServiceSignal<std::string, AdReward, AdInfo> rewardReceived;
    ServiceSignal<std::string, AdInfo> revenuePaid;
  };
  // What the game asked of the service, in order.
  struct Call {
    std::string what;
    AdFormat format;
    std::string adUnitId;
    std::string placement;
  };

  static constexpr const char* kKeyVariable = "TOWN_AD_SDK_KEY";
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -24;

  static AdMediation& Current();

  // The stand-in's own settings.
  void ScriptUnit(const std::string& adUnitId, AdUnitScript script) { scripts_[adUnitId] = std::move(script); }
  void Seed(std::uint64_t seed, float fillRate);
  std::string countryCode = "US";
  int framesToInitialize = 1;
  // Full-screen adverts pause the application while they are up.
  bool pauseAroundFullScreen = true;

  // The service.
  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  // A key was set, or TOWN_AD_SDK_KEY holds one.
  bool HasSdkKey() const;
  // Without a key (set, or in TOWN_AD_SDK_KEY) the service stays unstarted.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  ServiceSignal<> initialized;
  const std::string& CountryCode() const { return countryCode; }
  float ScreenDensity() const;
  void ShowMediationDebugger() { Record("ShowMediationDebugger", AdFormat::Banner, "", ""); }

  void LoadAd(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = "");

  void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position);
  void CreateView(AdFormat format, const std::string& adUnitId, float x, float y);
  void SetExtraParameter(const std::string& adUnitId, const std::string& name, const std::string& value);
  void SetBackgroundColor(const std::string& adUnitId, Color color);
  void ShowView(const std::string& adUnitId);
  void HideView(const std::string& adUnitId);
  void UpdatePosition(const std::string& adUnitId, AdPosition position);
  void UpdatePosition(const std::string& adUnitId, float x, float y);
  // Null for a unit with no banner or rectangle created.
  const AdViewState* View(const std::string& adUnitId) const;

  Events& events(AdFormat format) { return events_[static_cast<int>(format)]; }
  const std::vector<Call>& calls() const { return calls_; }
  bool fullScreenShowing() const { return showing_ > 0; }

  void OnFrameStart() override;
  // Time passing while the application is paused by an advert.
  void AdvanceWhilePaused(double realtimeSinceStartup) { timers_.Advance(realtimeSinceStartup, false); }

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Unit {
    UnitState state = UnitState::Idle;
    AdFormat format = AdFormat::Interstitial;
  };

  bool Started(const char* what, const std::string& adUnitId);
  void Record(const char* what, AdFormat format, const std::string& adUnitId, const std::string& placement);
  AdLoadPlan NextLoad(const std::string& adUnitId);
  AdShowPlan NextShow(const std::string& adUnitId);
  AdInfo InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement, const AdShowPlan& plan) const;
  void StartLoad(AdFormat format, const std::string& adUnitId);
  void Display(AdFormat format, const std::string& adUnitId, const AdInfo& info, const AdShowPlan& plan);
  void Close(AdFormat format, const std::string& adUnitId, const AdInfo& info, const AdShowPlan& plan);
  AdViewState* EditView(const char* what, const std::string& adUnitId);

  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<std::string, AdUnitScript> scripts_;
  std::map<std::string, Unit> units_;
  std::map<std::string, AdViewState> views_;
  Events events_[5];
  std::vector<Call> calls_;
  ServiceTimers timers_;
  SeededRandom random_{1};
  float fillRate_ = 1.0f;
  int showing_ = 0;
};

}  // namespace engine
