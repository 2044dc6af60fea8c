#pragma once

#include <map>
#include <string>

#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

// The flag sprites by flag key (the country's name with blanks as "_").
class FlagDataCollection : public engine::Object {
 public:
  FlagDataCollection() : engine::Object("FlagDataCollection") {}

  // The flag stored under a flag key, or the white flag when there is none.
  engine::Sprite* GetCountryFlag(const std::string& name) const {
    const auto found = FlagDictionary.find(name);
    return found != FlagDictionary.end() ? found->second : whiteFlag;
  }

  std::map<std::string, engine::Sprite*> FlagDictionary;
  engine::Sprite* whiteFlag = nullptr;
};
