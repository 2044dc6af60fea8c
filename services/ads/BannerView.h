#pragma once

#include <string>

#include "services/ads/AdServiceSubscriptions.h"
#include "services/ads/IAdsView.h"

namespace Kelt::Ads {

class AdManager;

// The banner: created where the configuration says once banners are wanted,
// and shown or hidden whether or not it has loaded.
class BannerView : public IAdsView {
 public:
  BannerView(std::string adUnitId, AdManager& adManager);

  void Load() override;
  void CheckLoad() override {}
  bool IsAdsLoaded() const override { return isLoaded_; }
  void Show(AdsCallback callback, const std::string& placement) override;
  void Hide() override;

  // Moves the created banner to the configured place.
  void Place();

  std::string AdUnitId;

 private:
  void Subscribe();

  AdManager& adManager_;
  bool isLoaded_ = false;
  // The service knows the banner only once it was created.
  bool created_ = false;
  AdServiceSubscriptions subscriptions_;
};

}  // namespace Kelt::Ads
