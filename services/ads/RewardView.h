#pragma once

#include "services/ads/AdsCallShow.h"

namespace Kelt::Ads {

// The rewarded advert: its caller's callback runs once, when the service says
// the reward was earned, which may come before or after the close.
class RewardView : public AdsCallShow {
 public:
  RewardView(AdManager& adManager, std::string adUnit);

  void Load() override;
  bool IsAdsLoaded() const override;
  void Show(AdsCallback callback, const std::string& placement) override;
};

}  // namespace Kelt::Ads
