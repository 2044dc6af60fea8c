#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

// Reads one authored catalogue file of content/.
class CatalogueFile {
 public:
  // The parsed file; a missing or malformed file is an error line naming it and gives null.
  static nlohmann::json Read(const std::filesystem::path& path);
};
