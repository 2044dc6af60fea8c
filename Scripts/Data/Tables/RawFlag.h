#pragma once

#include <string>

#include "Scripts/Data/Enums/FlagType.h"

// A country flag; Flag names its sprite.
class RawFlag {
 public:
  int FlagID = 0;
  ::FlagType FlagType{};
  std::string FlagName;
  std::string Flag;
};
