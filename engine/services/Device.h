#pragma once

#include <string>

namespace engine {

// What the game asks of the phone it runs on. The app sets it from its options;
// tests set what they need.
class Device {
 public:
  enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };
  enum class Platform { Android, IPhone, Desktop };

  static Device& Current();

  Reachability reachability = Reachability::ViaLocalArea;
  std::string regionName = "US";
  Platform platform = Platform::Android;
  std::string packageId = "com.town.game";
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Pixels per density-independent unit (the ad service's screen density).
  float density = 2.625f;

  float dpi() const { return density * 160.0f; }
  // Sets one property from "name=value" (network, region, platform, package,
  // screen WxH, density); false with a reason when it cannot.
  bool Set(const std::string& assignment, std::string& problem);
  void Reset() { *this = Device(); }
};

}  // namespace engine
