#pragma once

#include <string>
#include <vector>

#include "services/ads/AdsModuleType.h"

namespace Kelt::Ads {

// Which ad module to build, with its extra texts. Element 0 of extras is the
// service's key when the content gives one; the shipped content gives none and
// the key comes from the environment.
struct AdsNetworkConfig {
  AdsModuleType adsModule = AdsModuleType::ApplovinMax;
  std::vector<std::string> extras;
};

}  // namespace Kelt::Ads
