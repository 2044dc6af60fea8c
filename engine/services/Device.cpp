#include "engine/services/Device.h"

#include <charconv>

namespace engine {

namespace {
bool ParseInt(const std::string& text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0;
}
}  // namespace

Device& Device::Current() {
  static Device device;
  return device;
}

bool Device::Set(const std::string& assignment, std::string& problem) {
  const std::size_t eq = assignment.find('=');
  const std::string name = assignment.substr(0, eq);
  const std::string value = eq == std::string::npos ? "" : assignment.substr(eq + 1);
  if (eq == std::string::npos || value.empty()) {
    problem = "device setting '" + assignment + "' is not NAME=VALUE";
    return false;
  }
  if (name == "network") {
    if (value == "none") reachability = Reachability::NotReachable;
    else if (value == "carrier") reachability = Reachability::ViaCarrierData;
    else if (value == "wifi") reachability = Reachability::ViaLocalArea;
    else return problem = "network is none, carrier or wifi, not '" + value + "'", false;
  } else if (name == "platform") {
    if (value == "android") platform = Platform::Android;
    else if (value == "iphone") platform = Platform::IPhone;
    else if (value == "desktop") platform = Platform::Desktop;
    else return problem = "platform is android, iphone or desktop, not '" + value + "'", false;
  } else if (name == "region") {
    regionName = value;
  } else if (name == "package") {
    packageId = value;
  } else if (name == "screen") {
    const std::size_t x = value.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h))
      return problem = "screen is WIDTHxHEIGHT in pixels, not '" + value + "'", false;
    screenWidth = w;
    screenHeight = h;
  } else if (name == "density") {
    float d = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
    if (ec != std::errc() || end != value.data() + value.size() || !(d > 0.0f))
      return problem = "density is a number above 0, not '" + value + "'", false;
    density = d;
  } else {
    problem = "unknown device setting '" + name + "' (network, region, platform, package, screen, density)";
    return false;
  }
  return true;
}

}  // namespace engine
