/*
 * Builds the outfit materials from JSON, one section for shirts and one for pants. ReadMaterials
 * checks an entry fully before creating anything, so a bad one leaves no half-made material
 * behind. The collection comes back non-null even when the JSON is unusable.
 */
#include "Scripts/Data/MaterialCollection.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace {

std::optional<engine::Color> ReadColor(const nlohmann::json& entry) {
  const auto it = entry.find("color");
  if (it == entry.end() || !it->is_array() || it->size() != 4) return std::nullopt;
  // Checked before the reads below, since get<float> throws on text or null.
  for (const auto& part : *it) {
    if (!part.is_number()) return std::nullopt;
  }
  return engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
}

}  // namespace

std::unique_ptr<MaterialCollection> MaterialCollection::FromJson(const nlohmann::json& json) {
  auto collection = std::make_unique<MaterialCollection>();
  if (!json.is_object()) {
    engine::Log::Warning("Material collection: expected an object");
    return collection;
  }
  collection->ReadMaterials(json, "shirts", collection->shirts);
  collection->ReadMaterials(json, "pants", collection->pants);
  return collection;
}

template <GameEnum E>
void MaterialCollection::ReadMaterials(const nlohmann::json& json, const char* field,
                                       std::map<E, engine::Material*>& materials) {
  const auto list = json.find(field);
  if (list == json.end() || !list->is_object()) {
    engine::Log::WarningF("Material collection: {0} is missing", field);
    return;
  }
  for (const auto& [name, entry] : list->items()) {
    const auto value = EnumTraits<E>::Parse(name);
    const auto color = entry.is_object() ? ReadColor(entry) : std::nullopt;
    // entry.end() stands for "no name" here, so an entry that is not an object fails the check
    // below without being searched.
    const auto materialName = entry.is_object() ? entry.find("name") : entry.end();
    if (!value || !color || materialName == entry.end() || !materialName->is_string()) {
      engine::Log::WarningF("Material collection: {0}: {1} is no {2} with a name and colour; left out", field, name,
                            EnumTraits<E>::TypeName());
      continue;
    }
    // The list owns the materials through pointers, so its growth moves no material and the raw
    // pointers in the maps stay valid.
    auto& material = owned_.emplace_back(std::make_unique<engine::Material>());
    material->SetName(materialName->template get<std::string>());
    material->SetColor(*color);
    materials[*value] = material.get();
  }
}
