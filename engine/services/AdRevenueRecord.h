#pragma once

#include <string>

namespace engine {

// One advert impression's revenue, as the attribution service takes it.
struct AdRevenueRecord {
  std::string source;  // the ad platform, "AppLovin"
  std::string currency = "USD";
  double revenue = 0.0;
  std::string adUnitId;
  std::string networkName;
  std::string placementId;
};

}  // namespace engine
