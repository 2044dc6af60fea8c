#pragma once

#include <map>
#include <string>

#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

// The flag sprites by flag key (the country's name with blanks as "_").
class FlagDataCollection : public engine::Object {
 public:
  FlagDataCollection() : engine::Object("FlagDataCollection") {}

  std::map<std::string, engine::Sprite*> FlagDictionary;
};
