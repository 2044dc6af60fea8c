#pragma once

#include <optional>
#include <string>
#include <string_view>

// The web address of the app's page in the store: https, the store's host
// from the settings, and the package id as an escaped query value.
class StoreAddress {
 public:
  // The remote setting that names the store's host.
  static constexpr const char* kHostSetting = "store_host";
  static constexpr const char* kDetailsPath = "/store/apps/details";
  // The longest host name, in characters, and the longest of its labels.
  static constexpr std::size_t kMaxHostLength = 253;
  static constexpr std::size_t kMaxLabelLength = 63;

  // Dot-separated labels of letters, digits and inner hyphens; no port, path, user or trailing dot.
  static bool IsHostName(std::string_view host);
  // None when host is not a host name.
  static std::optional<std::string> AppDetails(std::string_view host, std::string_view packageId);
};
