#include "Scripts/Data/CatalogueFile.h"

#include <fstream>

#include "engine/log/Log.h"

nlohmann::json CatalogueFile::Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) {
    engine::Log::ErrorF("{0}: cannot be opened", path.string());
    return nullptr;
  }
  nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::ErrorF("{0}: not valid JSON", path.string());
    return nullptr;
  }
  return json;
}
