#include "Scripts/Data/NameAiCollectionData.h"

#include "engine/log/Log.h"

NameAiCollectionData NameAiCollectionData::FromJson(const nlohmann::json& rows) {
  NameAiCollectionData data;
  if (!rows.is_array()) {
    engine::Log::Warning("Bot names: expected a list of rows");
    return data;
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto name = rows[row].find("Name");
    if (!rows[row].is_object() || name == rows[row].end() || !name->is_string() ||
        name->get<std::string>().empty()) {
      engine::Log::WarningF("Bot names: row {0} has no Name", row);
      continue;
    }
    data.nameAiCollections.push_back({name->get<std::string>()});
  }
  return data;
}
