#pragma once

#include <filesystem>

#include "Scripts/Data/Content/ProblemList.h"
#include "services/ads/AdsSetup.h"

// Reads content/ads.json, the advert configuration the ad manager is built
// with, and checks it: the module is one that exists, the content holds no
// service key, and every format the game loads has a unit id on both
// platforms. A field left out keeps the configuration's default; a field of
// the wrong kind is a problem naming where it is.
class AdsContentFile {
 public:
  static constexpr const char* kFile = "ads.json";

  static Kelt::Ads::AdsSetup Read(const std::filesystem::path& directory, ProblemList& problems);
};
