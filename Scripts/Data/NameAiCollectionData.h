#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/NameAiCollection.h"
#include "engine/object/Object.h"

// The names simulated players are given.
class NameAiCollectionData : public engine::Object {
 public:
  std::vector<NameAiCollection> nameAiCollections;

  // From the bot names the content loader has read and checked.
  static NameAiCollectionData FromNames(const std::vector<std::string>& names);
};
