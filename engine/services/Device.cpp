/*
 * Parses NAME=VALUE settings for the simulated phone. Set and Check share Assign, so both accept
 * the same values; the apply flag separates them wherever a setting reaches beyond this object.
 * Density, remote configuration and store review live in engine systems, so setting them needs a
 * running engine, while checking them does not.
 */
#include "engine/services/Device.h"

#include <charconv>

#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/StoreReview.h"

namespace engine {

namespace {
constexpr float kDpiPerDensity = 160.0f;
}  // namespace

// Without an engine the default dpi stands in, so this can be asked at any time.
float Device::density() const {
  return (Engine::Exists() ? Screen::Current().dpi() : Screen::kDefaultDpi) / kDpiPerDensity;
}

// One object for the whole process, not an engine system, so its fields can be set before an
// engine exists.
Device& Device::Current() {
  static Device device;
  return device;
}

bool Device::Set(const std::string& assignment, std::string& problem) { return Assign(assignment, problem, true); }

bool Device::Check(const std::string& assignment, std::string& problem) {
  // Assign writes plain fields such as the region whatever apply says; here they land in a scratch
  // object that is thrown away.
  Device scratch;
  return scratch.Assign(assignment, problem, false);
}

bool Device::Assign(const std::string& assignment, std::string& problem, bool apply) {
  // Only the first equals sign splits, so "region=a=b" sets the region to "a=b". With no sign at
  // all, or nothing after it, the assignment is refused.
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
  } else if (name == "density") {
    float d = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
    // The whole text must be a number, so "2x" fails because parsing stops at the x. Writing the
    // test as not above 0 also refuses NaN, which a plain "d <= 0" would let through.
    if (ec != std::errc() || end != value.data() + value.size() || !(d > 0.0f))
      return problem = "density is a number above 0, not '" + value + "'", false;
    // A check ends here, after the value is judged but before the engine is needed.
    if (!apply) return true;
    if (!Engine::Exists()) return problem = "density needs a running engine (it sets the screen's dpi)", false;
    // The density is kept only as the screen's dpi: 2.5 sets 400, and density() divides by 160 to
    // give 2.5 back.
    Screen::Current().SetDpi(d * kDpiPerDensity);
  } else if (name == "remote-config" || name == "remote-config-delay") {
    const std::string setting = name == "remote-config" ? "answer" : "delay";
    // The static check comes first, so a bad value is reported as such even when no engine is
    // running.
    if (!RemoteConfig::Check(setting, value, problem)) return false;
    if (!apply) return true;
    if (!Engine::Exists()) return problem = name + " needs a running engine (it sets the service)", false;
    return RemoteConfig::Current().Set(setting, value, problem);
  } else if (name == "store-review") {
    if (value != "success" && value != "failure")
      return problem = "store-review is success or failure, not '" + value + "'", false;
    if (!apply) return true;
    if (!Engine::Exists()) return problem = name + " needs a running engine (it sets the service)", false;
    StoreReview& review = StoreReview::Current();
    // One setting drives both steps of the review flow, so they succeed or fail together.
    review.requestSucceeds = review.launchSucceeds = value == "success";
  } else {
    problem = "unknown device setting '" + name +
              "' (network, region, platform, package, density, remote-config, remote-config-delay, "
              "store-review)";
    return false;
  }
  return true;
}

}  // namespace engine
