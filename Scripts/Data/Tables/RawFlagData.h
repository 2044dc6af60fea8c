#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawFlag.h"
#include "engine/object/Object.h"

// The table of RawFlag rows, in the order they were authored.
class RawFlagData : public engine::Object {
 public:
  std::vector<RawFlag> rawFlags;

  // Every row, keyed by its name with each blank replaced by "_".
  std::map<std::string, const RawFlag*> ByName() const;
  static std::string KeyOf(const std::string& flagName);
};
