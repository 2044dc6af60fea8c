#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/NameAiCollection.h"

// The names simulated players are given.
class NameAiCollectionData {
 public:
  std::vector<NameAiCollection> nameAiCollections;

  // Reads a list of {"Name": text} rows; a row without a usable name is skipped with a warning.
  static NameAiCollectionData FromJson(const nlohmann::json& rows);
};
