/*
 * Wraps plain names in records, keeping their order and any duplicates.
 */
#include "Scripts/Data/NameAiCollectionData.h"

NameAiCollectionData NameAiCollectionData::FromNames(const std::vector<std::string>& names) {
  NameAiCollectionData data;
  data.nameAiCollections.reserve(names.size());
  for (const std::string& name : names) data.nameAiCollections.push_back({name});
  return data;
}
