/*
 * Abstract interface through which adverts are loaded, shown, hidden and moved by format, without
 * the caller naming the service behind it.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdsSetup.h"
#include "services/ads/IAdsView.h"

namespace Kelt::Ads {

class AdManager;

// The layer between the ad manager and one ad-mediation service.
class IAdsModule {
 public:
  // Virtual so that an implementation can be deleted through a pointer to this interface.
  virtual ~IAdsModule() = default;

  virtual void Init(AdManager& adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                    const std::vector<std::string>& others) = 0;
  virtual void Update() = 0;
  virtual void UpdateBannerPosition() = 0;
  virtual void UpdateMRECPosition() = 0;
  virtual bool IsLoaded(AdsType adsType) const = 0;
  virtual void LoadAd(AdsType adsType) = 0;
  virtual void ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) = 0;
  virtual void Hide(AdsType adsType) = 0;
};

}  // namespace Kelt::Ads
