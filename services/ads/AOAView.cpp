/*
 * Runs the app-open format on the shared load and show steps. The base constructor listens for
 * load results and revenue, this one adds the displayed and hidden callbacks, and only then is the
 * first load requested. Showing an advert does not fetch the next one here; that waits for a later
 * CheckLoad or Load.
 */
#include "services/ads/AOAView.h"

#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

using Kelt::Ads::AdsType;
using ZorvGame::Tracking::TrackingManager;

namespace {
const Kelt::Ads::AdsCallShow::Names kNames{
    "AOAView",         "AdsAOA_CallLoad",    "AdsAOA_LoadDone", "AdsAOA_LoadFailded",
    "AdsAOA_CallShow", "AdsAOA_PassedLogic", "AOA call load",   "AOA Done",
    "AOA Failed",      "AOA Call Show"};
}  // namespace

AOAView::AOAView(Kelt::Ads::AdManager& adManager, std::string adUnit)
    : AdsCallShow(adManager, std::move(adUnit), AdsType::AppOpen, kNames) {
  engine::AdMediation::Events& on = Service().events(Format());
  Listen(on.displayed, [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsAOA_Displayed"); });
  Listen(on.hidden, [this](const engine::AdInfo&) {
    status = Kelt::Ads::AsdStatus::None;
    TrackingManager::TrackEvent("AdsAOA_Closed");
  });
  // Comes last so that every callback is in place before the service can answer.
  Load();
}

void AOAView::Load() {
  if (!adManager.adsConfig.shouldShowAppOpen || !CanLoadAds() || IsAdsLoaded()) return;
  StartLoad();
}

bool AOAView::IsAdsLoaded() const { return adManager.adsConfig.shouldShowAppOpen && ServiceReady(); }

void AOAView::Show(Kelt::Ads::AdsCallback /*callback*/, const std::string& placement) {
  if (!adManager.adsConfig.shouldShowAppOpen || !adManager.CheckTimeShowOpen()) return;
  // A refusal by the gap above reports nothing, while an advert that is merely not ready still
  // reports the attempt.
  ShowWhenReady(IsAdsLoaded(), placement, [this] {
    adManager.OnAppOpenShown();
    Service().ShowAd(Format(), adUnit);
  });
}
