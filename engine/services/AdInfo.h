#pragma once

#include <string>

namespace engine {

// What the ad service tells about an advert with its callbacks.
struct AdInfo {
  std::string adUnitId;
  std::string format;
  std::string networkName;
  std::string creativeIdentifier;
  std::string placement;
  double revenue = 0.0;
};

}  // namespace engine
