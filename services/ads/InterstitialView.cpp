/*
 * Loads and shows interstitials with the load and show steps of AdsCallShow. The constructor
 * subscribes before its first Load, so no result is missed. Show stores the caller's callback, and
 * the hidden event takes it back and runs it.
 */
#include "services/ads/InterstitialView.h"

#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

namespace {
// The strings are matched by position, so their order must follow that of AdsCallShow::Names.
const AdsCallShow::Names kNames{"InterstitialView",  "AdsInter_CallLoad",    "AdsInter_LoadDone", "AdsInter_LoadFailed",
                                "AdsInter_CallShow", "AdsInter_PassedLogic", "Inter Call Load",   "Inter Loaded",
                                "Inter Load Failed", "Inter Call Show"};
}  // namespace

InterstitialView::InterstitialView(AdManager& adManager, std::string adUnit)
    : AdsCallShow(adManager, std::move(adUnit), AdsType::Interstitial, kNames) {
  engine::AdMediation::Events& on = Service().events(Format());
  Listen(on.clicked, [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsInter_Click"); });
  Listen(on.displayed, [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsInter_Display"); });
  Listen(on.displayFailed, [this](const engine::AdError&, const engine::AdInfo&) {
    TrackingManager::TrackEvent("AdsInter_DisplayFailed");
    // The this-> is required: the constructor's parameter has the same name and is not captured by
    // the lambda.
    this->adManager.IsShowingAds(false);
    // An advert that failed to display drops the callback unrun, so the caller is not told of a
    // close.
    onAdsClosed = nullptr;
  });
  Listen(on.hidden, [this](const engine::AdInfo&) { OnHidden(); });
  Load();
}

void InterstitialView::Load() {
  if (!CanLoadAds() || ServiceReady()) return;
  const AdsConfig& config = adManager.adsConfig;
  // Either setting is enough: with shouldShowInter off and isShowInterWhenNoReward on, the advert
  // still loads.
  if (!config.shouldShowInter && !config.isShowInterWhenNoReward) return;
  StartLoad();
}

bool InterstitialView::IsAdsLoaded() const { return ServiceReady(); }

void InterstitialView::Show(AdsCallback callback, const std::string& placement) {
  ShowWhenReady(IsAdsLoaded(), placement, [&] {
    adManager.IsShowingAds(true);
    onAdsClosed = std::move(callback);  // before the show: a service may close it at once
    Service().ShowAd(Format(), adUnit, placement);
  });
}

// The gaps and flags are set before the caller's callback runs, so what it asks for next meets them.
void InterstitialView::OnHidden() {
  adManager.ReseLastShowIntervalInterFromInter();
  status = AsdStatus::None;
  adManager.IsShowingAds(false);
  // The callback may be empty, and calling an empty std::function throws.
  if (AdsCallback callback = TakeCallback()) callback();
}

}  // namespace Kelt::Ads
