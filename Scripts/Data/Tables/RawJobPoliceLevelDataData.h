#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobLevelInfo.h"
#include "Scripts/Data/Tables/RawJobPoliceLevelData.h"

// The table of RawJobPoliceLevelData rows, in the order they were authored.
class RawJobPoliceLevelDataData : public BaseJobData {
 public:
  std::vector<RawJobPoliceLevelData> rawJobPoliceLevelDatas;

  std::optional<JobLevelInfo> GetLevelInfo(int level) const override;
  std::vector<JobLevelInfo> GetAllLevelInfo() const override;
};
