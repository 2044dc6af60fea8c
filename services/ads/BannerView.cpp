/*
 * Drives one banner through the mediation service and reports its loads, clicks and revenue. The
 * constructor calls Load, which subscribes, creates the view and sets created_; until then Show,
 * Hide and Place do nothing. Whether it counts as loaded depends on the service's loaded callback,
 * not on Load having run.
 */
#include "services/ads/BannerView.h"

#include "engine/log/Log.h"
#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

BannerView::BannerView(std::string adUnitId, AdManager& adManager)
    : AdUnitId(std::move(adUnitId)), adManager_(adManager) {
  Load();
}

void BannerView::Load() {
  const AdsConfig& config = adManager_.adsConfig;
  // With banners switched off nothing is subscribed or created, and a later Load can still do both
  // once the setting is on.
  if (!config.shouldShowBanner) return;
  if (subscriptions_.Empty()) Subscribe();  // Load runs again on later requests; the callbacks are heard once
  engine::AdMediation& service = engine::AdMediation::Current();
  service.CreateView(engine::AdFormat::Banner, AdUnitId, config.bannerPosition);
  service.SetExtraParameter(AdUnitId, "adaptive_banner", config.isAdaptiveBanner ? "true" : "false");
  service.SetBackgroundColor(AdUnitId, config.bannerBackgroundColor);
  created_ = true;
  TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void BannerView::Subscribe() {
  engine::AdMediation::Events& on = engine::AdMediation::Current().events(engine::AdFormat::Banner);
  subscriptions_.Add(on.loaded, AdUnitId, [this](const engine::AdInfo&) {
    isLoaded_ = true;
    TrackingManager::TrackEvent("AdsBanner_LoadDone");
    engine::Log::Info("Banner Loaded");
  });
  // A failure leaves isLoaded_ as it was, so a banner that loaded earlier still counts as loaded.
  subscriptions_.Add(on.loadFailed, AdUnitId, [](const engine::AdError&) {
    TrackingManager::TrackEvent("AdsBanner_LoadFailed");
    engine::Log::Info("Banner Load Failed");
  });
  subscriptions_.Add(on.clicked, AdUnitId,
                     [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsBanner_Click"); });
  subscriptions_.Add(on.revenuePaid, AdUnitId, [this](const engine::AdInfo& info) {
    adManager_.OnAdRevenuePaidEvent(AdUnitId, info, AdsType::Banner);
  });
}

// The callback is dropped without being run, so no caller may wait for it.
void BannerView::Show(AdsCallback /*callback*/, const std::string& /*placement*/) {
  if (created_) engine::AdMediation::Current().ShowView(AdUnitId);
}

void BannerView::Hide() {
  if (created_) engine::AdMediation::Current().HideView(AdUnitId);
}

void BannerView::Place() {
  // The position is read at the time of the call, so change the configuration first and then call
  // Place.
  if (created_) engine::AdMediation::Current().UpdatePosition(AdUnitId, adManager_.adsConfig.bannerPosition);
}

}  // namespace Kelt::Ads
