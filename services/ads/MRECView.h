#pragma once

#include <string>

#include "services/ads/AdServiceSubscriptions.h"
#include "services/ads/IAdsView.h"

namespace Kelt::Ads {

class AdManager;

// The 300 x 250 medium rectangle: created at the configured place once it is
// wanted and has a unit id. No game code shows it; it never reports loaded.
class MRECView : public IAdsView {
 public:
  MRECView(AdManager& adManager, std::string adUnit);

  void Load() override;
  void CheckLoad() override {}
  bool IsAdsLoaded() const override { return false; }
  void Show(AdsCallback callback, const std::string& placement) override;
  void Hide() override;

  // Moves the created rectangle to the configured place.
  void Place();

 private:
  void Subscribe();

  AdManager& adManager_;
  std::string adUnit_;
  bool created_ = false;
  AdServiceSubscriptions subscriptions_;
};

}  // namespace Kelt::Ads
