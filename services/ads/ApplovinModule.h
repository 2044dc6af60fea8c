#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/ads/AdServiceSubscriptions.h"
#include "services/ads/IAdsModule.h"

namespace Kelt::Ads {

class BannerView;
class MRECView;

// The ad module over the ad-mediation service: it starts the service with
// its key, makes one view per format on the first request for it and passes
// load, show, hide and position requests on. Requests made before the service
// is ready wait for it; without a key the module stays off.
class ApplovinModule : public IAdsModule {
 public:
  void Init(AdManager& adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
            const std::vector<std::string>& others) override;
  void Update() override;
  void UpdateBannerPosition() override;
  void UpdateMRECPosition() override;
  bool IsLoaded(AdsType adsType) const override;
  void LoadAd(AdsType adsType) override;
  void ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) override;
  void Hide(AdsType adsType) override;

 private:
  void OnServiceReady();
  // Runs the request now once the service is ready, later while it starts, never when it is off.
  void WhenReady(std::function<void()> request);
  void CreateView(AdsType adsType);
  IAdsView* ViewOf(AdsType adsType) const;

  AdManager* adManger_ = nullptr;
  AdUnitIds adsUnitIds_;
  std::map<AdsType, std::unique_ptr<IAdsView>> adsViews_;
  BannerView* banner_ = nullptr;
  MRECView* mrec_ = nullptr;
  bool starting_ = false;
  bool ready_ = false;
  std::vector<std::function<void()>> waiting_;
  // Formats whose missing unit id was said.
  std::set<AdsType> withoutUnit_;
  AdServiceSubscriptions subscriptions_;
};

}  // namespace Kelt::Ads
