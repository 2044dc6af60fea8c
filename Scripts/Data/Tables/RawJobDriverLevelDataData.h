#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobLevelInfo.h"
#include "Scripts/Data/Tables/RawJobDriverLevelData.h"

// The table of RawJobDriverLevelData rows, in the order they were authored.
class RawJobDriverLevelDataData : public BaseJobData {
 public:
  std::vector<RawJobDriverLevelData> rawJobDriverLevelDatas;

  std::optional<JobLevelInfo> GetLevelInfo(int level) const override;
  std::vector<JobLevelInfo> GetAllLevelInfo() const override;
};
