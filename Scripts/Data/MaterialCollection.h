#pragma once

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"

// The outfit materials of every shirt and pants kind; the collection owns them.
class MaterialCollection : public engine::Object {
 public:
  MaterialCollection() = default;
  MaterialCollection(const MaterialCollection&) = delete;
  MaterialCollection& operator=(const MaterialCollection&) = delete;

  // Reads {"shirts"|"pants": {value name: {"name": text, "color": [r, g, b, a]}}};
  // an entry that cannot be read is a warning and is left out.
  static std::unique_ptr<MaterialCollection> FromJson(const nlohmann::json& json);

  std::map<ShirtType, engine::Material*> shirts;
  std::map<PantsType, engine::Material*> pants;

 private:
  template <GameEnum E>
  void ReadMaterials(const nlohmann::json& json, const char* field, std::map<E, engine::Material*>& materials);

  std::vector<std::unique_ptr<engine::Material>> owned_;
};
