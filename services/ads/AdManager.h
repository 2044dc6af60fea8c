#pragma once

// The game's adverts: the ad manager (the one entry point), its ad module over
// the engine's ad-mediation service and one view per format (app open,
// banner, interstitial, rewarded, medium rectangle). The manager is built from
// content/ads.json and lives from the loading scene on; callers ask it for
// adverts with a placement and a callback that runs when the advert has done
// its work. Every step goes to analytics and every paid impression to the
// event bus. Nothing here saves progress or pays the player itself.

#include <memory>
#include <string>

#include "core/Runtime/Singletons/SerializedSingleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/services/AdInfo.h"
#include "services/ads/AdsRevPaidEvent.h"
#include "services/ads/AdsSetup.h"
#include "services/ads/IAdsModule.h"

namespace Kelt::Ads {

// Decides whether a requested advert may be shown (fake switches, the gaps
// between full-screen adverts, the app-open rules), reloads what is not ready,
// shows an app-open advert when the game comes back from the background, and
// reports every paid impression. Gaps are measured on the engine's real-time
// clock, which does not follow the device's time setting.
class AdManager : public ZorvGame::Core::Runtime::Singleton::SerializedSingleton<AdManager> {
  ENGINE_BEHAVIOUR(AdManager, "Kelt.Ads.AdManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"AdManger", true};

  // Stand in for a format without showing it; kept in memory only.
  bool isFakeBanner = false;
  bool isFakeInter = false;
  bool isFakeOpenApp = false;
  bool isFakeReward = false;
  AdsNetworkConfig adsNetworkConfig;
  AdsConfig adsConfig;
  AdUnitIds AndroidUnitId;
  AdUnitIds IOSUnitId;

  // Seconds on the clock every advert gap is measured on.
  static double Now();

  void Init() override;
  // Once the town is loaded: the banner, interstitial, rewarded and (when wanted) medium-rectangle views load.
  void InitAdsInGame(bool hasShowBanner);
  void LoadAd(AdsType adsType);
  void UpdatePositionBanner(engine::AdPosition position);
  void UpdatePositionMREC(MRECPos position);

  void Show(AdsType adsType, AdsCallback callback, const std::string& placement);
  void ShowInterstitialAds(const std::string& placement);
  // An interstitial at once, with no callback and none of the rules of Show.
  void ShowInterNow(const std::string& placement);
  // The first app-open advert, under the view's own rules only.
  void ShowAdsOpenFirt();
  // Completes at once and shows nothing.
  void ShowRewardedVideo(const AdsCallback& complete, const AdsCallback& skip, const std::string& placement);
  void Hide(AdsType adsType);
  bool IsLoaded(AdsType adsType) const;
  void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);

  void IsShowingAds(bool showing) { isShowingAds_ = showing; }
  bool showingAds() const { return isShowingAds_; }
  void ReseLastShowIntervalInterFromInter();
  void ReseLastShowIntervalInterFromReward();
  // An app-open advert was shown.
  void OnAppOpenShown() { lastTimeShowOpen_ = Now(); }
  bool CheckTimeShowOpen() const;
  bool CheckTimeShowInter() const;

  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impressionData, AdsType adsType);
  void OnAdsRevPaid(const engine::AdInfo& info, const std::string& unitId, AdsType adType);

  // The authored configuration, set by the scene builder.
  void Configure(const AdsSetup& setup);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::shared_ptr<IAdsModule> CreateAdModule() const;
  // The module, or null; a missing one was said once at Init.
  IAdsModule* Module() const { return adsModule_.get(); }

  // Shared only by a copy made before Init, which has none yet: the engine copies components from templates.
  std::shared_ptr<IAdsModule> adsModule_;
  double lastTimeShowInter_ = 0.0;
  double lastTimeShowReward_ = 0.0;
  double lastTimeShowOpen_ = 0.0;
  double lastTimeCheck_ = 0.0;
  bool isShowingAds_ = false;
  AdsRevPaidEvent adsRevPaidEvent_;
};

}  // namespace Kelt::Ads
