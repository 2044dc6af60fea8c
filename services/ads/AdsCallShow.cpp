/*
 * Takes a full-screen view through its load states and reports each step. StartLoad sets Loading,
 * the service's answer turns that into Loaded or back into None with failed_ set, and a show
 * resets it to None. CheckLoad is the way back in: it calls the view's own Load, which can ask
 * CanLoadAds before starting again.
 */
#include "services/ads/AdsCallShow.h"

#include "engine/log/Log.h"
#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

AdsCallShow::AdsCallShow(AdManager& adManager, std::string adUnit, AdsType adsType, const Names& names)
    : adManager(adManager), adUnit(std::move(adUnit)), adsType_(adsType), names_(names) {
  // Copied once, so a later change to the configuration does not reach a view that already exists.
  timeCheckLoad = adManager.adsConfig.checkReloadAdsInterval;
  engine::AdMediation::Events& on = Service().events(Format());
  Listen(on.loaded, [this](const engine::AdInfo&) { OnLoaded(); });
  Listen(on.loadFailed, [this](const engine::AdError&) { OnLoadFailed(); });
  // The constructor's parameters hide the members of the same name, and the adUnit parameter has
  // been moved from, so this-> is needed to reach the stored values.
  Listen(on.revenuePaid,
         [this](const engine::AdInfo& info) { this->adManager.OnAdRevenuePaidEvent(this->adUnit, info, adsType_); });
}

void AdsCallShow::CheckLoad() {
  if (!IsAdsLoaded()) Load();
}

bool AdsCallShow::CanLoadAds() {
  if (status == AsdStatus::None && !failed_) return true;
  // The gap runs from the load call, not from its answer: with 7 s, a load that fails after 2 s
  // may be repeated 5 s later.
  if (AdManager::Now() - lastLoadAds < timeCheckLoad) return false;
  if (status == AsdStatus::Loading)
    engine::Log::WarningF("{0}: the load of '{1}' had no answer in {2} s; loading again", names_.view, adUnit,
                          timeCheckLoad);
  status = AsdStatus::None;
  failed_ = false;
  return true;
}

std::string AdsCallShow::ToStringTimeLoad() const {
  return std::to_string(static_cast<long long>(AdManager::Now() - lastLoadAds));
}

bool AdsCallShow::ServiceReady() const { return Service().IsReady(Format(), adUnit); }

void AdsCallShow::StartLoad() {
  // Time and status are set before the service is called, so an answer arriving during LoadAd is
  // not overwritten by Loading and measures its interval from this load.
  lastLoadAds = AdManager::Now();
  status = AsdStatus::Loading;
  Service().LoadAd(Format(), adUnit);
  TrackingManager::TrackEvent(names_.callLoad);
  engine::Log::Info(names_.logCallLoad);
}

void AdsCallShow::OnLoaded() {
  status = AsdStatus::Loaded;
  TrackingManager::TrackEvent(names_.loadDone, "load_interval", ToStringTimeLoad());
  engine::Log::Info(names_.logLoaded);
}

void AdsCallShow::OnLoadFailed() {
  status = AsdStatus::None;
  failed_ = true;
  TrackingManager::TrackEvent(names_.loadFailed, "load_interval", ToStringTimeLoad());
  engine::Log::Info(names_.logFailed);
}

void AdsCallShow::ReportShow(bool shown, const std::string& placement) const {
  if (shown) {
    TrackingManager::TrackEvent(names_.callShow, "placement", placement);
    engine::Log::Info(names_.logCallShow);
  }
  TrackingManager::TrackEvent(names_.passedLogic, "placement", placement);
}

// The member is emptied before the caller can run the callback, so one stored by a new show in the
// meantime is not wiped.
AdsCallback AdsCallShow::TakeCallback() { return std::exchange(onAdsClosed, nullptr); }

engine::AdMediation& AdsCallShow::Service() const { return engine::AdMediation::Current(); }

}  // namespace Kelt::Ads
