/*
 * Parses a file with the engine's JSON reader and hands the result over as a separate
 * nlohmann::json value.
 */
#include "Scripts/Data/CatalogueFile.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

nlohmann::json CatalogueFile::Read(const std::filesystem::path& path) {
  const engine::JsonResult<engine::Json::Value> file = engine::Json::ReadFile(path);
  if (!file) {
    engine::Log::ErrorF("{0}: {1}", path.string(), file.error);
    return nullptr;
  }
  return nlohmann::json(*file.value);
}
