#pragma once

#include <map>
#include <string>

#include "services/ads/AdsConfig.h"
#include "services/ads/AdsNetworkConfig.h"
#include "services/ads/AdsType.h"

namespace Kelt::Ads {

// An ad unit id per format.
using AdUnitIds = std::map<AdsType, std::string>;

// The authored advert configuration the ad manager is built with.
struct AdsSetup {
  AdsNetworkConfig adsNetworkConfig;
  AdsConfig adsConfig;
  AdUnitIds AndroidUnitId;
  AdUnitIds IOSUnitId;
};

}  // namespace Kelt::Ads
