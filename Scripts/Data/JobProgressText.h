#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/JobProgressData.h"
#include "Scripts/Data/Serialization.h"

// The stored job progress: {"keys":[job numbers],"values":[{"Level":..,"Experience":..}]},
// without whitespace.
class JobProgressText {
 public:
  using Table = Serialization<JobType, JobProgressData>;

  static std::string Write(const Table& table);
  // Unreadable text gives an empty table. Readable text is taken pair by pair:
  // a pair that is not a known job with a level and experience is dropped, and
  // levels and experience outside their range are brought back into it.
  static std::map<JobType, JobProgressData> Read(std::string_view text);
};
