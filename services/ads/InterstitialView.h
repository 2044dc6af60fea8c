#pragma once

#include "services/ads/AdsCallShow.h"

namespace Kelt::Ads {

// The interstitial: loaded while interstitials, or interstitials standing in
// for rewarded adverts, are wanted; its caller's callback runs when it closes.
class InterstitialView : public AdsCallShow {
 public:
  InterstitialView(AdManager& adManager, std::string adUnit);

  void Load() override;
  bool IsAdsLoaded() const override;
  void Show(AdsCallback callback, const std::string& placement) override;

 private:
  void OnHidden();
};

}  // namespace Kelt::Ads
