#pragma once

#include <filesystem>

#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/Content/TownLayout.h"

// Reads content/town.json into a TownLayout. A field of the wrong kind is a
// problem naming where it is, and is left at its default; what it names is
// checked by TownLayoutChecks.
class TownLayoutFile {
 public:
  static constexpr const char* kFile = "town.json";

  static TownLayout Read(const std::filesystem::path& directory, ProblemList& problems);
};
