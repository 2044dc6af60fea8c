#pragma once

#include <string>

#include "engine/services/AdFormat.h"
#include "engine/services/AdInfo.h"
#include "services/ads/AdServiceSubscriptions.h"
#include "services/ads/AdsType.h"
#include "services/ads/AsdStatus.h"
#include "services/ads/IAdsView.h"

namespace engine {
class AdMediation;
}

namespace Kelt::Ads {

class AdManager;

// The shared part of the three full-screen views (app-open, interstitial,
// rewarded): the load status with its reload gate, the load call and the
// loaded and failed callbacks, the show pattern with its analytics events,
// and the revenue callback. Each member gives its own names and gates.
class AdsCallShow : public IAdsView {
 public:
  // What a member calls itself in warnings, then its steps: analytics events, then information log lines.
  struct Names {
    const char* view;
    const char* callLoad;
    const char* loadDone;
    const char* loadFailed;
    const char* callShow;
    const char* passedLogic;
    const char* logCallLoad;
    const char* logLoaded;
    const char* logFailed;
    const char* logCallShow;
  };

  void CheckLoad() override;
  void Hide() override {}

 protected:
  AdsCallShow(AdManager& adManager, std::string adUnit, AdsType adsType, const Names& names);

  // True when no load is under way, or the last one was issued timeCheckLoad seconds ago or more.
  bool CanLoadAds();
  // Whole seconds since the last load call.
  std::string ToStringTimeLoad() const;
  bool ServiceReady() const;
  void StartLoad();
  // When ready: the status goes back to None, showSteps run and the show is reported; the attempt is reported always.
  template <typename Steps>
  void ShowWhenReady(bool ready, const std::string& placement, Steps&& showSteps);
  // Takes the callback of the last show, so it runs at most once.
  AdsCallback TakeCallback();
  engine::AdMediation& Service() const;
  engine::AdFormat Format() const { return static_cast<engine::AdFormat>(adsType_); }
  // Listens to one of the format's callbacks, for this view's unit only.
  template <typename Signal, typename Listener>
  void Listen(Signal& signal, Listener listener);

  AdManager& adManager;
  std::string adUnit;
  AdsCallback onAdsClosed;
  AsdStatus status = AsdStatus::None;
  double lastLoadAds = 0.0;
  float timeCheckLoad = 10.0f;

 private:
  void OnLoaded();
  void OnLoadFailed();
  void ReportShow(bool shown, const std::string& placement) const;

  AdsType adsType_;
  Names names_;
  // A failed load waits out the reload gap before loading again.
  bool failed_ = false;
  AdServiceSubscriptions subscriptions_;
};

template <typename Signal, typename Listener>
void AdsCallShow::Listen(Signal& signal, Listener listener) {
  subscriptions_.Add(signal, adUnit, std::move(listener));
}

template <typename Steps>
void AdsCallShow::ShowWhenReady(bool ready, const std::string& placement, Steps&& showSteps) {
  if (ready) {
    status = AsdStatus::None;
    showSteps();
  }
  ReportShow(ready, placement);
}

}  // namespace Kelt::Ads
