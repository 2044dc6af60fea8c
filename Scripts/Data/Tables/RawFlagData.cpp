/*
 * Builds a name index whose pointers refer into rawFlags, so resizing that vector can leave them
 * dangling.
 */
#include "Scripts/Data/Tables/RawFlagData.h"

#include <algorithm>

#include "Scripts/Data/TableLookup.h"

std::map<std::string, const RawFlag*> RawFlagData::ByName() const {
  std::map<std::string, const RawFlag*> flags;
  // Names that share a key, such as "A B" and "A_B", collapse into one entry and the later row
  // wins.
  for (const RawFlag& row : rawFlags) flags[KeyOf(row.FlagName)] = &row;
  return flags;
}

std::string RawFlagData::KeyOf(const std::string& flagName) {
  std::string key = flagName;
  std::replace(key.begin(), key.end(), ' ', '_');
  return key;
}
