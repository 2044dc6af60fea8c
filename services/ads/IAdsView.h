#pragma once

#include <functional>
#include <string>

namespace Kelt::Ads {

// What a caller runs when its advert has done its work: closed, or paid its reward.
using AdsCallback = std::function<void()>;

// One advert format's view over the ad-mediation service.
class IAdsView {
 public:
  virtual ~IAdsView() = default;

  virtual void Load() = 0;
  virtual void CheckLoad() = 0;
  virtual bool IsAdsLoaded() const = 0;
  virtual void Show(AdsCallback callback, const std::string& placement) = 0;
  virtual void Hide() = 0;
};

}  // namespace Kelt::Ads
