#pragma once

#include <string>

namespace engine {

// What the game asks of the phone it runs on, beside its screen (Screen). The
// app sets it from its options; tests set what they need.
class Device {
 public:
  enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };
  enum class Platform { Android, IPhone, Desktop };

  static Device& Current();

  Reachability reachability = Reachability::ViaLocalArea;
  std::string regionName = "US";
  Platform platform = Platform::Android;
  std::string packageId = "com.town.game";

  // Pixels per density-independent unit (the ad service's screen density): the
  // running engine's screen dpi over 160.
  float density() const;
  // Sets one property from "name=value" (network, region, platform, package,
  // density, and the remote configuration's answer "remote-config" and its
  // "remote-config-delay" in seconds, and whether the store's review flow
  // answers, "store-review"); false with a reason when it cannot.
  bool Set(const std::string& assignment, std::string& problem);
  // Whether Set would take the assignment, without setting anything.
  static bool Check(const std::string& assignment, std::string& problem);
  void Reset() { *this = Device(); }

 private:
  bool Assign(const std::string& assignment, std::string& problem, bool apply);
};

}  // namespace engine
