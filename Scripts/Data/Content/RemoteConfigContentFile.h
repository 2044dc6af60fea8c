#pragma once

#include <filesystem>

#include "Scripts/Data/Content/ProblemList.h"
#include "services/remoteconfig/RemoteConfigData.h"

// Reads content/remote_config.json, the remote settings with their defaults,
// and checks them as the settings' own list check does: every key and default
// given, each default of its kind, no key twice.
class RemoteConfigContentFile {
 public:
  static constexpr const char* kFile = "remote_config.json";

  static ZorvGame::RemoteConfig::RemoteConfigData Read(const std::filesystem::path& directory, ProblemList& problems);
};
