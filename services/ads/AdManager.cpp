/*
 * Routes advert requests to a single ad module after the checks of their format, and keeps the
 * clock readings those checks compare. Configure has to run before Init, which builds the module
 * from the stored settings; without a module, loading, showing and hiding do nothing. Views report
 * back here when an app-open advert is shown or an impression is paid, which moves the gaps or
 * sends the revenue to the event bus and analytics. Update gives the module its periodic check.
 */
#include "services/ads/AdManager.h"

#include <vector>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/services/AdMediation.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

namespace {
constexpr double kOneDay = 24.0 * 60.0 * 60.0;
}  // namespace

double AdManager::Now() { return engine::Time::realtimeSinceStartup(); }

void AdManager::Configure(const AdsSetup& setup) {
  adsNetworkConfig = setup.adsNetworkConfig;
  adsConfig = setup.adsConfig;
  AndroidUnitId = setup.AndroidUnitId;
  IOSUnitId = setup.IOSUnitId;
}

void AdManager::Init() {
  adsModule_ = CreateAdModule();
  if (adsModule_) {
    adsModule_->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
  } else {
    engine::Log::WarningF("AdManager: the ad module {0} has none; adverts are off",
                          EnumName(adsNetworkConfig.adsModule));
  }
  // The first interstitial and app-open advert are not held back by a gap.
  const double now = Now();
  // Going back a day makes the elapsed time 86400 s at once, so a gap of 30 s, for example, has
  // already passed. Starting from 0 would make the first advert wait until the clock itself
  // reached the gap.
  lastTimeShowInter_ = lastTimeShowReward_ = lastTimeShowOpen_ = now - kOneDay;
  // The first periodic check comes one checkLoadAdsInterval after Init, not right away.
  lastTimeCheck_ = now;
}

std::shared_ptr<IAdsModule> AdManager::CreateAdModule() const {
  if (adsNetworkConfig.adsModule == AdsModuleType::ApplovinMax) return std::make_shared<ApplovinModule>();
  return nullptr;
}

void AdManager::InitAdsInGame(bool hasShowBanner) {
  LoadAd(AdsType::Banner);
  LoadAd(AdsType::Interstitial);
  LoadAd(AdsType::Rewarded);
  // App-open is not requested here, because AOAView starts its own load when it is constructed.
  if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
  if (hasShowBanner) Show(AdsType::Banner, nullptr, "");
}

void AdManager::LoadAd(AdsType adsType) {
  if (IAdsModule* module = Module()) module->LoadAd(adsType);
}

void AdManager::UpdatePositionBanner(engine::AdPosition position) {
  // The call to the module carries no position, so the new one has to be stored first.
  adsConfig.bannerPosition = position;
  if (IAdsModule* module = Module()) module->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position) {
  adsConfig.mrecPosition = position;
  if (IAdsModule* module = Module()) module->UpdateMRECPosition();
}

void AdManager::Show(AdsType adsType, AdsCallback callback, const std::string& placement) {
  IAdsModule* module = Module();
  if (!module) return;
  switch (adsType) {
    case AdsType::Banner:
      if (!isFakeBanner) module->ShowAds(adsType, std::move(callback), placement);
      return;
    case AdsType::Interstitial:
      // A refused interstitial drops its callback without running it, and the request is not kept
      // for later.
      if (!isFakeInter && CheckTimeShowInter()) module->ShowAds(adsType, std::move(callback), placement);
      return;
    case AdsType::Rewarded:
      // The fake reward completes inside this call, so the caller's callback runs before Show
      // returns. With no module the check above has already returned, and the callback does not
      // run.
      if (isFakeReward) {
        if (callback) callback();
      } else if (module->IsLoaded(AdsType::Rewarded)) {
        module->ShowAds(AdsType::Rewarded, std::move(callback), placement);
      } else {
        module->ShowAds(AdsType::Interstitial, std::move(callback), placement);  // stands in, past every rule
      }
      return;
    case AdsType::AppOpen:
      // The app-open gap is not tested here; AOAView::Show asks CheckTimeShowOpen itself. The
      // caller's callback and placement are not passed on.
      if (!isFakeOpenApp && adsConfig.shouldShowAppOpen && !isShowingAds_) module->ShowAds(adsType, nullptr, "");
      return;
    case AdsType::MREC: module->ShowAds(adsType, std::move(callback), placement); return;
  }
  // Each case above returns, so only a value that matches none of them gets here.
  engine::Log::WarningF("AdManager: {0} is no advert format; nothing shown", EnumName(adsType));
}

void AdManager::ShowInterstitialAds(const std::string& placement) { Show(AdsType::Interstitial, nullptr, placement); }

void AdManager::ShowInterNow(const std::string& placement) {
  if (IAdsModule* module = Module()) module->ShowAds(AdsType::Interstitial, nullptr, placement);
}

void AdManager::ShowAdsOpenFirt() {
  if (IAdsModule* module = Module()) module->ShowAds(AdsType::AppOpen, nullptr, "");
}

void AdManager::ShowRewardedVideo(const AdsCallback& complete, const AdsCallback& /*skip*/,
                                  const std::string& /*placement*/) {
  if (complete) complete();
}

void AdManager::Hide(AdsType adsType) {
  if (IAdsModule* module = Module()) module->Hide(adsType);
}

bool AdManager::IsLoaded(AdsType /*adsType*/) const { return Module() != nullptr; }

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
  isFakeBanner = fakeBanner;
  isFakeInter = fakeInter;
  isFakeOpenApp = fakeOpenApp;
  isFakeReward = fakeReward;
  // The switch only stops later calls to Show, so a banner already on screen has to be hidden
  // here. Switching it off again does not bring the banner back.
  if (fakeBanner) Hide(AdsType::Banner);
}

// The app-open clock moves too, so an app-open advert also keeps its distance from an
// interstitial.
void AdManager::ReseLastShowIntervalInterFromInter() { lastTimeShowInter_ = lastTimeShowOpen_ = Now(); }

// The interstitial clock stays as it is, yet interstitials are still held back, because
// CheckTimeShowInter tests the reward clock as well.
void AdManager::ReseLastShowIntervalInterFromReward() { lastTimeShowReward_ = lastTimeShowOpen_ = Now(); }

bool AdManager::CheckTimeShowOpen() const { return Now() - lastTimeShowOpen_ >= adsConfig.appOpenAdsInterval; }

bool AdManager::CheckTimeShowInter() const {
  const double now = Now();
  // Both gaps must have passed. With an interval of 30, a rewarded reset 10 s ago refuses even if
  // the interstitial reset was 100 s ago; exactly 30 s is enough.
  return now - lastTimeShowReward_ >= adsConfig.interAdsIntervalTime &&
         now - lastTimeShowInter_ >= adsConfig.interAdsIntervalTime;
}

void AdManager::Update() {
  IAdsModule* module = Module();
  if (!module || Now() - lastTimeCheck_ < adsConfig.checkLoadAdsInterval) return;
  module->Update();
  // Counts from the present, so missed checks do not pile up: after a 20 s stall with a 5 s
  // interval, one check runs, not four.
  lastTimeCheck_ = Now();
}

void AdManager::OnApplicationPause(bool paused) {
  // Goes through Show rather than ShowAdsOpenFirt, so the fake switch and isShowingAds_ can still
  // refuse the advert on return.
  if (!paused) Show(AdsType::AppOpen, nullptr, "");
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impressionData,
                                     AdsType adsType) {
  const double revenue = impressionData.revenue;
  OnAdsRevPaid(impressionData, adUnitId, adsType);
  const std::string country = engine::AdMediation::Current().CountryCode();
  TrackingManager::TrackEvent("custom_ad_impression", std::vector<TrackingManager::Parameter>{
                                                          {"ad_platform", std::string("AppLovin")},
                                                          {"ad_source", impressionData.networkName},
                                                          {"ad_unit_name", impressionData.adUnitId},
                                                          {"ad_format", impressionData.format},
                                                          {"ad_creative", impressionData.creativeIdentifier},
                                                          {"country", country},
                                                          {"value", revenue},
                                                          {"currency", std::string("USD")},
                                                      });
}

void AdManager::OnAdsRevPaid(const engine::AdInfo& info, const std::string& unitId, AdsType adType) {
  // One event object is refilled for each impression, so all three fields must be set before Raise
  // or listeners would see values of the previous one.
  adsRevPaidEvent_.info = info;
  adsRevPaidEvent_.adUnitId = unitId;
  adsRevPaidEvent_.adsType = adType;
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(adsRevPaidEvent_);
}

}  // namespace Kelt::Ads
