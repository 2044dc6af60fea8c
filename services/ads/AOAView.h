#pragma once

#include "services/ads/AdsCallShow.h"

// The app-open advert: loaded and shown only while the configuration wants
// app-open adverts, shown after the manager's app-open gap, and it keeps no
// callback.
class AOAView : public Kelt::Ads::AdsCallShow {
 public:
  AOAView(Kelt::Ads::AdManager& adManager, std::string adUnit);

  void Load() override;
  bool IsAdsLoaded() const override;
  void Show(Kelt::Ads::AdsCallback callback, const std::string& placement) override;
};
